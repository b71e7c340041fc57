#pragma once
// Lists the collection for the picture list, off the window's thread and without a nested event
// loop: one listing at a time, the newest request wins, and a superseded listing is told to stop.
// A directory that does not answer within its time limit is reported as silent; its stuck listing
// is left to end on its own, and until it does, asking again for it answers "silent" at once.

#include <QObject>

#include <atomic>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CollectionScanner : public QObject {
    Q_OBJECT
public:
    explicit CollectionScanner(QObject *parent = nullptr);
    ~CollectionScanner() override;

    // Lists directory as the settings ask (with subfolders or not). Replaces a request not yet
    // started; a listing under way is asked to stop and its result is not reported.
    void scan(const std::string &directory);
    // A listing runs or waits.
    bool scanning() const { return running_ != nullptr; }

    struct Listing {
        std::string directory;
        std::optional<std::vector<std::string>> names; // nullopt: the directory did not answer in time
    };

signals:
    // The newest request's listing.
    void listed(const CollectionScanner::Listing &listing);

private:
    struct Run;
    void startNext();
    void finished(const std::shared_ptr<Run> &run, std::vector<std::string> names);
    void timedOut(const std::shared_ptr<Run> &run);

    std::shared_ptr<Run> running_;
    std::optional<std::string> pending_;
    std::set<std::pair<std::string, bool>> stuck_; // listings past their time limit, still running
    std::shared_ptr<std::atomic<CollectionScanner *>> self_; // cleared when this object goes
};

Q_DECLARE_METATYPE(CollectionScanner::Listing)
