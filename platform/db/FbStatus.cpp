#include "platform/db/FbStatus.h"

#include "platform/text/Codec.h"

#include <ibase.h>

namespace FbStatus_ {

// Object and file names come as UTF-8, texts of the attachment as WIN1252.
QString statusText(QByteArrayView bytes)
{
    return Codec::isValidUtf8(bytes) ? QString::fromUtf8(bytes) : Codec::fromCp1252(bytes);
}

} // namespace FbStatus_

EFDDBEngineException FbStatus::exception()
{
    const ISC_STATUS* errors = getErrors();
    std::vector<long> codes;
    for (const ISC_STATUS* p = errors; *p != isc_arg_end;) {
        ISC_STATUS arg = *p++;
        if (arg == isc_arg_gds)
            codes.push_back(long(*p));
        // A cstring argument carries a length before its pointer.
        p += arg == isc_arg_cstring ? 2 : 1;
    }
    // One line per status item, as the engine formats them, without its "-" prefixes.
    QByteArray text;
    char line[1024];
    const ISC_STATUS* cursor = errors;
    while (true) {
        ISC_LONG n = fb_interpret(line, sizeof line, &cursor);
        if (n <= 0)
            break;
        if (!text.isEmpty())
            text += '\n';
        text.append(line, n);
    }
    if (text.isEmpty())
        text = "Unknown database engine error";
    char state[6] = {};
    fb_sqlstate(state, errors);
    return EFDDBEngineException(FbStatus_::statusText(text), std::move(codes), int(isc_sqlcode(errors)),
                                QString::fromLatin1(state, qsizetype(qstrnlen(state, 5))));
}

void FbStatus::raise()
{
    throw exception();
}
