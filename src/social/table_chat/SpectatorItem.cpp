/*
 * Fills a spectator's cell from the user's data, with the name flattened to one line.
 */
#include "social/table_chat/SpectatorItem.h"

#include "net/UserParser.h"

namespace tessel::social {

void SpectatorItem::SetUserProp(const sfs::UserPtr& user) {
    const UserParser parser(user);
    nameText->SetText(parser.Name().simplified());
    photo->SetArgs(parser);
}

}  // namespace tessel::social
