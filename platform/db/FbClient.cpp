#include "platform/db/FbClient.h"

#include "platform/db/FirebirdEnv.h"

Firebird::IMaster* FbClient::master()
{
    FirebirdEnv::Ensure();
    static Firebird::IMaster* const m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IUtil* FbClient::util()
{
    static Firebird::IUtil* const u = master()->getUtilInterface();
    return u;
}

Firebird::IProvider* FbClient::provider()
{
    // The dispatcher picks the embedded engine or the remote client from the database text.
    static Firebird::IProvider* const p = master()->getDispatcher();
    return p;
}
