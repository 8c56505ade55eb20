/*
 * Turns the catalogue's pictures into jobs, one for each output file and, where needed, each
 * market. Pictures are grouped by the file they end up in, their recipes are worked out at once,
 * and drawing waits until the job runs. The worked-out recipe is both what gets drawn and what the
 * digest is taken from, so a change in it makes the file stale.
 */
#include "baker/output/Pictures.h"

#include "baker/catalogue/Recipe.h"
#include "baker/drawing/Layers.h"
#include "baker/output/Sheet.h"

namespace baker {
namespace {

using Members = std::vector<const Picture*>;

// The job holds its own copy of the recipe, as it runs after this call has returned.
Job pictureJob(const Picture& picture, Json recipe, std::string_view folder) {
  const bool isJpeg = picture.name.ends_with(".jpg");
  if (!isJpeg && !picture.name.ends_with(".png")) fail("{}: a picture is a .png or a .jpg", picture.origin());
  return {picture.origin(), {fmt::format("{}/{}", folder, picture.name)}, digest(recipe.dump()), [recipe, isJpeg] {
            const Image image = render(Value(&recipe));
            return std::vector{isJpeg ? image.jpeg() : image.png()};
          }};
}

// The recipes are pairs of a frame's name and its recipe.
Job sheetJob(const Picture& first, Json recipes, std::string_view folder) {
  // A sheet "ui/cards" becomes "ui/cards.sheet" and "ui/cards.png". One job makes both, so index
  // and image cannot drift apart.
  Path index = fmt::format("{}/{}", folder, first.sheet);
  if (!index.has_extension()) index += ".sheet";
  const Path image = Path(index).replace_extension(".png");
  return {first.area->name + ".json: " + first.sheet, {index, image}, digest(recipes.dump()), [recipes, image] {
            std::vector<Frame> frames;
            for (const Json& pair : recipes) {
              const std::string name = pair[0];
              frames.push_back({name, within(name, [&] { return render(Value(&pair[1])); })});
            }
            const Sheet sheet = packSheet(frames, image.filename());
            return std::vector{sheet.index, sheet.image.png()};
          }};
}

// The members are one loose picture, or all frames of one sheet.
void planFile(const Members& members, const Catalogue& catalogue, Plan& plan) {
  const Picture& first = *members.front();
  // The flag is read after all members' recipes are done, so one member that depends on the market
  // moves its whole sheet to market folders. If none does, the first market's recipes serve for
  // all and the loop ends.
  for (const std::string_view name : kMarkets) {
    MarketChoice market{name};
    Json recipes = Json::array();
    for (const Picture* member : members) {
      recipes.push_back({member->name, within(member->origin(), [&] { return recipeOf(*member, catalogue, market); })});
    }
    const std::string_view folder = market.matters ? name : kCommonFolder;
    plan.jobs.push_back(first.sheet.empty() ? pictureJob(first, std::move(recipes[0][1]), folder)
                                            : sheetJob(first, std::move(recipes), folder));
    if (!market.matters) return;
  }
}

}  // namespace

void planPictures(const Catalogue& catalogue, Plan& plan) {
  // The map's order becomes the order of the jobs, which the oven hands out from the front; '#'
  // precedes letters and digits.
  std::map<std::string, Members> files;
  for (const Picture& picture : catalogue.pictures()) {
    // Sheets sort first: they take longest.
    files[picture.sheet.empty() ? picture.name : "#" + picture.sheet].push_back(&picture);
  }
  for (const auto& [name, members] : files) {
    try {
      planFile(members, catalogue, plan);
    } catch (const std::exception& error) {
      // The other files are still planned, so one run reports the errors of all.
      plan.errors.emplace_back(error.what());
    }
  }
}

}  // namespace baker
