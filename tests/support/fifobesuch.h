// A writer that comes by a FIFO: it opens the FIFO for writing and closes it again as soon as a
// reader waits in its open, so that a reader that waited is let go instead of waiting for ever. A
// test of a FIFO that must be refused at once fails, rather than hangs, when it is not.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <thread>

class Fifobesuch {
 public:
  explicit Fifobesuch(const QByteArray& fifo) : faden_([this, fifo] { besuche(fifo); }) {}
  ~Fifobesuch() {
    fertig_ = true;
    faden_.join();
  }

  Fifobesuch(const Fifobesuch&) = delete;
  Fifobesuch& operator=(const Fifobesuch&) = delete;

 private:
  void besuche(const QByteArray& fifo) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!fertig_ && std::chrono::steady_clock::now() < ende) {
      // Without a reader waiting, a writer's open that does not wait fails.
      const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        ::close(fd);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  std::atomic<bool> fertig_ = false;
  std::thread faden_;
};
