#include "platform/db/TFDService.h"

#include "platform/base/Exception.h"
#include "platform/db/FbStatus.h"
#include "platform/text/Codec.h"

#include <ibase.h>

using namespace Firebird;

namespace TFDService_ {

// Start buffers are written by hand: a tag byte, then a 2-byte length and the
// bytes for texts, 4 bytes for numbers, nothing for flags (all little-endian).
void addText(QByteArray& spb, unsigned char tag, const QString& value)
{
    const QByteArray bytes = value.toUtf8();
    if (bytes.size() > 0xFFFF)
        throw EFDException(QStringLiteral("Texto longo demais para o serviço do banco de dados: %1").arg(value.left(80)));
    spb.append(char(tag));
    spb.append(char(bytes.size() & 0xFF));
    spb.append(char((bytes.size() >> 8) & 0xFF));
    spb.append(bytes);
}

void addNumber(QByteArray& spb, unsigned char tag, quint32 value)
{
    spb.append(char(tag));
    for (int i = 0; i < 4; ++i)
        spb.append(char((value >> (8 * i)) & 0xFF));
}

QString decode(QByteArrayView bytes)
{
    return Codec::isValidUtf8(bytes) ? QString::fromUtf8(bytes) : Codec::fromCp1252(bytes);
}

quint16 length16(const unsigned char* p) { return quint16(p[0] | (p[1] << 8)); }

} // namespace TFDService_

TFDService::TFDService(TAcesso acesso) : m_acesso(std::move(acesso)) {}

TFDService::~TFDService()
{
    try {
        Detach();
    } catch (...) {
    }
}

void TFDService::Detach()
{
    if (!m_svc)
        return;
    FbStatus st;
    IService* svc = m_svc;
    m_svc = nullptr;
    svc->detach(&st);
    if (st.failed())
        svc->release();
    st.check();
}

IService* TFDService::service()
{
    if (m_svc)
        return m_svc;
    FbStatus st;
    IXpbBuilder* spb = FbClient::util()->getXpbBuilder(&st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
    st.check();
    struct Disposer {
        IXpbBuilder* b;
        ~Disposer() { b->dispose(); }
    } disposer{spb};
    if (!m_acesso.UserName.isEmpty())
        spb->insertString(&st, isc_spb_user_name, m_acesso.UserName.toUtf8().constData());
    if (!m_acesso.Password.isEmpty())
        spb->insertString(&st, isc_spb_password, m_acesso.Password.toUtf8().constData());
    // File names of the start buffers, and the output, in UTF-8.
    spb->insertTag(&st, isc_spb_utf8_filename);
    st.check();
    const QString host = m_acesso.Host.trimmed();
    const QByteArray name = (host.isEmpty() ? QString() : host + QLatin1Char(':')).toUtf8() + "service_mgr";
    const unsigned length = spb->getBufferLength(&st);
    const unsigned char* buffer = spb->getBuffer(&st);
    st.check();
    IService* svc = FbClient::provider()->attachServiceManager(&st, name.constData(), length, buffer);
    st.check();
    m_svc = svc;
    return m_svc;
}

QString TFDService::infoText(unsigned char item)
{
    IService* svc = service();
    FbStatus st;
    QByteArray buffer(16 * 1024, '\0');
    auto* out = reinterpret_cast<unsigned char*>(buffer.data());
    svc->query(&st, 0, nullptr, 1, &item, unsigned(buffer.size()), out);
    st.check();
    if (out[0] != item)
        throw EFDException(QStringLiteral("O serviço do banco de dados não respondeu ao pedido %1").arg(int(item)));
    return TFDService_::decode(QByteArrayView(out + 3, TFDService_::length16(out + 1))).trimmed();
}

QString TFDService::ServerVersion() { return infoText(isc_info_svc_server_version); }

QString TFDService::ServerRoot() { return infoText(isc_info_svc_get_env); }

TFDService::TResposta TFDService::LeResposta(QByteArrayView resposta)
{
    // Items of a reply: a tag byte, then for the output a 2-byte length and
    // the bytes; the flags that say more is to come stand alone; the reply
    // ends with isc_info_end or where the buffer does.
    const auto* p = reinterpret_cast<const unsigned char*>(resposta.data());
    const qsizetype n = resposta.size();
    const auto invalida = [] {
        return EFDException(QStringLiteral("Resposta inesperada do serviço do banco de dados"));
    };
    TResposta r;
    bool saida = false, mais = false;
    for (qsizetype i = 0; i < n && p[i] != isc_info_end;) {
        switch (p[i++]) {
        case isc_info_svc_line:
        case isc_info_svc_to_eof: {
            if (i + 2 > n)
                throw invalida();
            const quint16 tamanho = TFDService_::length16(p + i);
            i += 2;
            if (i + tamanho > n)
                throw invalida();
            r.Saida.append(resposta.sliced(i, tamanho));
            i += tamanho;
            saida = true;
            break;
        }
        // No output yet (not ready, or the wait ran out), or more than fitted.
        case isc_info_data_not_ready:
        case isc_info_svc_timeout:
        case isc_info_truncated:
            mais = true;
            break;
        default:
            throw invalida();
        }
    }
    if (!saida && !mais)
        throw invalida();
    // Only an empty output with no sign of more to come ends the action; an
    // empty one while the action still runs is a pause, not the end.
    r.Fim = saida && r.Saida.isEmpty() && !mais;
    return r;
}

void TFDService::run(const QByteArray& spb, const TLinha& linha)
{
    IService* svc = service();
    {
        FbStatus st;
        svc->start(&st, unsigned(spb.size()), reinterpret_cast<const unsigned char*>(spb.constData()));
        st.check();
    }
    // One line per query, until the reply that marks the end; the action's
    // own failure comes with a query once the engine has it.
    // The engine takes reply buffers of up to 64 KB - 1 (16-bit lengths).
    QByteArray buffer(32 * 1024, '\0');
    auto* out = reinterpret_cast<unsigned char*>(buffer.data());
    const unsigned char item = isc_info_svc_line;
    while (true) {
        FbStatus st;
        svc->query(&st, 0, nullptr, 1, &item, unsigned(buffer.size()), out);
        st.check();
        const TResposta r = LeResposta(buffer);
        if (r.Fim)
            break;
        if (linha && !r.Saida.isEmpty())
            linha(TFDService_::decode(r.Saida).trimmed());
    }
}

void TFDService::Backup(const QString& database, const QString& backupFile, bool verbose, const TLinha& linha)
{
    QByteArray spb(1, char(isc_action_svc_backup));
    TFDService_::addText(spb, isc_spb_dbname, database);
    TFDService_::addText(spb, isc_spb_bkp_file, backupFile);
    if (verbose)
        spb.append(char(isc_spb_verbose));
    run(spb, linha);
}

void TFDService::Restore(const QString& backupFile, const QString& database, bool replace, int pageSize,
                         bool verbose, const TLinha& linha)
{
    QByteArray spb(1, char(isc_action_svc_restore));
    TFDService_::addText(spb, isc_spb_bkp_file, backupFile);
    TFDService_::addText(spb, isc_spb_dbname, database);
    TFDService_::addNumber(spb, isc_spb_options, replace ? isc_spb_res_replace | isc_spb_res_create : isc_spb_res_create);
    if (pageSize > 0)
        TFDService_::addNumber(spb, isc_spb_res_page_size, quint32(pageSize));
    if (verbose)
        spb.append(char(isc_spb_verbose));
    run(spb, linha);
}

void TFDService::Sweep(const QString& database, const TLinha& linha)
{
    QByteArray spb(1, char(isc_action_svc_repair));
    TFDService_::addText(spb, isc_spb_dbname, database);
    TFDService_::addNumber(spb, isc_spb_options, isc_spb_rpr_sweep_db);
    run(spb, linha);
}

void TFDService::Validate(const QString& database, const TLinha& linha)
{
    QByteArray spb(1, char(isc_action_svc_validate));
    TFDService_::addText(spb, isc_spb_dbname, database);
    run(spb, linha);
}
