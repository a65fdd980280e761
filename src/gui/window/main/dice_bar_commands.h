// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include <QObject>

namespace olvar {

class Clipboard;
class DiceBarPanel;
class Messages;
class Session;
class WindowCommands;
struct SessionResult;

// The dice bar's commands at work: each runs one operation of the session's dice bar, asking
// for the numbers it needs, then shows the captions on the panel; a roll is handed on to be
// recorded, a message to the user. Copying puts the result's or the total's number on the
// clipboard.
class DiceBarCommands : public QObject {
    Q_OBJECT
  public:
    DiceBarCommands(const WindowCommands& commands, DiceBarPanel& panel, Session& session,
                    Messages& messages, Clipboard& clipboard,
                    std::function<void(const SessionResult&)> record, QObject* parent);

  private:
    void showCaptions();

    DiceBarPanel& panel_;
    Session& session_;
};

}  // namespace olvar
