/*
 * Lays out a grid of face buttons in a corner popup and sends the number of the tapped one to the
 * server. A Look for the skin gives the measures, and the list calls back for its rows, which
 * addFace fills. A tap sends the face and closes the popup; nothing is drawn at the table from
 * here.
 */
#include "room/popups/FacePopup.h"

#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "protocol/messages/Room.h"
#include "ui/ExpressionConfig.h"
#include "ui/ListView.h"
#include "ui/UIButton.h"

namespace room {
namespace {

struct Look {
  std::string_view background;
  Size size;
  Vec2 margin;  // to the screen's left and bottom edges
  Size list;
  float rowHeight, faceY;
};
constexpr Look kCommon{Res::Common_bubble_2, {445, 568}, {8, 8}, {440, 540}, 113, 68};
constexpr Look kDummy{Res::dummy_pop_bg, {475, 593}, {-6, -8}, {460, 550}, 110, 55};

constexpr int kPerRow = 4;
constexpr float kPitch = 109, kFaceScale = 0.625f;

const Look& lookOf(RoomSkin skin) { return skin == RoomSkin::dummy ? kDummy : kCommon; }

}  // namespace

FacePopup::FacePopup(RoomSkin skin)
    : CornerPopup("FacePopup", lookOf(skin).size, lookOf(skin).background,
                  lookOf(skin).size.center() + lookOf(skin).margin) {
  const Look& look = lookOf(skin);
  auto& list = add<ui::ListView>({}, look.list);
  list.addNodes({look.list.width, look.rowHeight}, [this, &look](Node& row, std::size_t index) {
    for (int column = 0; column < kPerRow; ++column) {
      // Columns 0 to 3 stand at -163.5, -54.5, 54.5 and 163.5 from the row's middle.
      const Vec2 at{row.width() / 2 + (column - (kPerRow - 1) / 2.f) * kPitch, look.faceY};
      // Faces count from 1: row 2, column 3 is face 2 * 4 + 3 + 1 = 12.
      addFace(row, at, static_cast<int>(index) * kPerRow + column + 1);
    }
  });
  // The division drops a remainder, so the count must be a multiple of four for every face to
  // show.
  list.setLengthAndJump(ui::ExpressionConfig::kCount / kPerRow);
}

void FacePopup::addFace(Node& row, Vec2 at, int face) {
  row.add<ui::UIButton>({.at = at, .scale = kFaceScale, .name = base::fill("face.%s", face)},
                        {.normal = base::fill("image/chat/%s.png", face), .callback = [this, face] { send(face); }});
}

void FacePopup::send(int face) {
  qv().socket.send(protocol::Face{qv().player.getUid(), std::to_string(face)});
  hide();
}

}  // namespace room
