#include "update/PatchDownload.h"

#include "update/UpdateController.h"

namespace update {
namespace {

// A file only has its digest taken, so it may be as large as the transport takes.
const std::size_t kLargestFile = platform::HttpRequest{}.sizeLimit;

}  // namespace

PatchDownload::PatchDownload(UpdateController& controller, std::string hotfix, std::string version, Listener listener)
    : controller_(controller),
      hotfix_(std::move(hotfix)),
      version_(std::move(version)),
      listener_(std::move(listener)) {
  fetch(version_, kLargestListing, &PatchDownload::checkVersion, PatchOutcome::NotOffered);
}

PatchDownload::~PatchDownload() {
  if (request_ == 0) return;
  controller_.cancelRequest(request_);
  controller_.dropStaged();
}

void PatchDownload::fetch(const std::string& name, std::size_t sizeLimit, Step step, PatchOutcome onFailure) {
  request_ = controller_.requestFromServer(hotfix_ + name, sizeLimit,
                                           [this, step, onFailure](platform::HttpResponse response) {
                                             request_ = 0;
                                             if (!response.ok()) return end(onFailure);
                                             (this->*step)(response.body);
                                           });
}

void PatchDownload::checkVersion(const std::string& body) {
  auto list = PatchList::parse(body);
  if (!list) return end(PatchOutcome::NotOffered);
  list_ = std::move(*list);

  const auto client = getVersionNum(version_, 3);
  if (client != getVersionNum(controller_.getCurFileList().ver, 3)) controller_.clearUpdDir();
  if (getVersionNum(list_.ver, 3) > client) return end(PatchOutcome::NotOffered);
  startHotUpdate(body);
}

void PatchDownload::startHotUpdate(const std::string& body) {
  const bool forThisApp = getVersionNum(list_.ver, 3) == getVersionNum(version_, 3);
  const bool wanted = forThisApp && getVersionNum(list_.ver) > getVersionNum(controller_.getCurFileList().ver);
  if (wanted && !controller_.beginStaging(body)) return end(PatchOutcome::Failed);

  listener_.onAccepted();
  if (!wanted) return end(PatchOutcome::UpToDate);
  fetchNextFile();
}

void PatchDownload::fetchNextFile() {
  if (filesDone_ == list_.stage.size()) return updateFile();
  listener_.onProgress(100.0 * filesDone_ / list_.stage.size());
  fetch(list_.stage[filesDone_].code, kLargestFile, &PatchDownload::updateResource, PatchOutcome::Failed);
}

void PatchDownload::updateResource(const std::string& body) {
  if (!controller_.stage(list_.stage[filesDone_], body)) return end(PatchOutcome::Failed);
  ++filesDone_;
  fetchNextFile();
}

void PatchDownload::updateFile() {
  listener_.onInstalling();
  end(controller_.installStaged(list_) ? PatchOutcome::Installed : PatchOutcome::Failed);
}

void PatchDownload::end(PatchOutcome outcome) {
  controller_.dropStaged();
  const auto onEnd = std::move(listener_.onEnd);
  onEnd(outcome);
}

}  // namespace update
