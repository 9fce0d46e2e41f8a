#pragma once
// Clearing what saves cut short by a crash left behind.

namespace orv {

struct AppPaths;
class Log;
class Scheduler;

// Removes the temporary files of interrupted saves from the folders the application writes
// whole files into: the universes and backups folders, the application-data and caches folders and the saved
// ships' folders, where it also removes what interrupted deletions left. Call only
// while this is the one running copy (it holds the instance lock), before anything is saved.
void removeLeftoverSaveFiles(const AppPaths& paths, Scheduler& scheduler, Log& log);

}  // namespace orv
