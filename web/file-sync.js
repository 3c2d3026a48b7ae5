// A file sync in the app tells the page, which writes the data folder through to IndexedDB at
// once. The toolchain's own version waits for that write inside the sync, but resuming the app
// after such a wait deep inside the store crashes this toolchain's version.
mergeInto(LibraryManager.library, {
  fd_sync: function(fd) {
    if (Module['onFileSync']) Module['onFileSync']();
    return 0;
  },
});
