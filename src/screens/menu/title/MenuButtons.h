// Menu buttons that can carry a red dot, for layouts to name.
#pragma once

#include "ui/widgets/Badges.h"

namespace UI {

class FriendsMenu : public RedDotButton {};
class LeagueMenu : public RedDotButton {};
class MailsMenu : public RedDotButton {};
class SettingsMenu : public RedDotButton {};

} // namespace UI
