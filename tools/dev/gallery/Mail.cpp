/*
 * Shows the mailbox and the task list from scripted replies, filled and empty. The longer set-ups
 * build on the shorter ones, so a change to showMessages also reaches the system tab and the
 * opened notice.
 */
#include "dev/gallery/Gallery.h"
#include "dev/game/Mailbox.h"
#include "screens/social/mail/MailCells.h"
#include "screens/social/mail/MailScene.h"
#include "screens/social/tasks/TasksScene.h"

namespace dev {

namespace {

void showMessages(Game& game, ScriptedServer& server) {
    scriptMailbox(server);
    game.enter(engine::make<Controller::MailScene>());
}

void showMails(Game& game, ScriptedServer& server) {
    showMessages(game, server);
    tapTab(game, 2);
}

void showEmptyMailbox(Game& game, ScriptedServer& server) {
    // Both lists need an empty reply, as the mailbox has one for messages and one for mails.
    server.reply(ProtocolId::UnreaderMessage, wire(1_u8, 0_u8));
    server.reply(ProtocolId::UnreaderMails, wire(1_u8, 0_u8));
    game.enter(engine::make<Controller::MailScene>());
}

void showNotice(Game& game, ScriptedServer& server) {
    showMails(game, server);
    // The detail is scripted before the tap, because opening the mail is what asks for it.
    server.reply(ProtocolId::MailDetail, wire(1_u8, 3_u8, 0_u16, kMailTime,
                                              "澡堂开业一周年啦！感谢您的照顾，\n一点心意，请收下。", mailRewards()));
    game.tap(game.get<UI::MailSystemCell>());
    game.settle();
}

void showTasks(Game& game, ScriptedServer& server) {
    scriptTasks(server);
    game.enter(engine::make<Controller::TasksScene>());
}

// Needs no script of its own: the picture is the second tab, with the same tasks scripted.
void showNoTasks(Game& game, ScriptedServer& server) {
    showTasks(game, server);
    tapTab(game, 2);
}

} // namespace

Exhibits mailExhibits() {
    return {
        {"MailScene", showMessages},       {"MailScene-system", showMails}, {"MailScene-empty", showEmptyMailbox},
        {"SystemNotifyLayer", showNotice}, {"TasksScene", showTasks},       {"TasksScene-empty", showNoTasks},
    };
}

} // namespace dev
