/*
 * Gives the scripted server the lists that the mailbox and the task board show, on top of the
 * account and balances from becomePetKeeper. The lists are scripted first; tapTab then works on a
 * screen that is already open.
 */
#include "dev/game/Mailbox.h"

#include "dev/game/Pets.h"

namespace dev {

void scriptMailbox(ScriptedServer& server) {
    becomePetKeeper(server, 4800, 60);
    // The second byte counts the rows behind it, here 4, so adding or removing a row means
    // changing it too.
    server.reply(ProtocolId::UnreaderMessage,
                 wire(1_u8, 4_u8, wire(1_u32, 1_u8, 0_u8, kMailTime, 101_u32, "爱泡温泉的小黄鸭船长", ""),
                      wire(2_u32, 2_u8, 5_u8, kMailTime, 102_u32, "搓澡大师", ""),
                      wire(3_u32, 1_u8, 1_u8, kMailTime, 103_u32, "Bubbles", ""),
                      wire(4_u32, 2_u8, 0_u8, kMailTime, 104_u32, "桃子", "")));
    server.reply(ProtocolId::UnreaderMails,
                 wire(1_u8, 3_u8, wire(1_u32, 9_u32, 3_u8, kMailTime, 0_u16, "开业大礼包", "一点心意，请收下！"),
                      wire(2_u32, 9_u32, 4_u8, kMailTime, 0_u16, "锅炉检修通知",
                           "本周三凌晨两点至四点检修锅炉，届时排行榜暂停更新，给您带来不便，敬请谅解。"),
                      wire(3_u32, 9_u32, 2_u8, kMailTime, 2_u16, "宠物饿了", "快去喂喂它吧")));
}

void scriptTasks(ScriptedServer& server) {
    becomePetKeeper(server, 4800, 60);
    // Progress stands before the target in each row: 5 of 5 is done, 20 of 200 is not. The last
    // three numbers are the reward, in the order that mailRewards uses.
    server.reply(ProtocolId::DailyTasks,
                 wire(1_u8, 4_u8, wire(1_u16, 1_u8, 5_u32, 5_u32, "完成5局游戏", 3_u8, 0_u16, 500_u16),
                      wire(2_u16, 1_u8, 3_u32, 5_u32, "在一天之内向五位不同的好友赠送肥皂", 4_u8, 0_u16, 5_u16),
                      wire(3_u16, 1_u8, 20_u32, 200_u32, "招待200位客人", 1_u8, 1_u16, 2_u16),
                      wire(4_u16, 1_u8, 0_u32, 1_u32, "打败一个首领", 2_u8, 35_u16, 3_u16)));
    server.reply(ProtocolId::CommonTasks, wire(1_u8, 0_u8));
}

Bytes mailRewards() {
    return wire(2_u8, 3_u8, 0_u16, 500_u16, 5_u8, 0_u16, 5_u16);
}

void tapTab(Game& game, int tab) {
    // A child with this tag has to exist, since its pointer is dereferenced.
    game.tap(*game.get("m_tabsMenu").childByTag(tab));
}

} // namespace dev
