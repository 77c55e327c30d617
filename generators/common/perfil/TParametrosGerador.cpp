/*
 * Keeps the windows' choices as typed values over an INI file. One table gives each key its stored
 * name, type and default, and Ler and Gravar both use it to pick the matching INI call, so a key
 * is read back the way it was written. Values sit in a map between the two, and a key not in the
 * map answers with its default.
 */
#include "generators/common/perfil/TParametrosGerador.h"

#include "core/Configuracao.h"
#include "platform/ini/TIniFile.h"

namespace TParametrosGerador_ {
const QString kSecao = QStringLiteral("GAVRO");

// `padrao` must convert to the type in `tipo`, since Ler passes it through toInt, toString or
// toBool as the default of the read.
struct TChave {
    TChaveEscolha chave;
    const char* nome;
    TParametrosGerador::TTipo tipo;
    QVariant padrao;
};

const std::vector<TChave>& chaves()
{
    using T = TParametrosGerador::TTipo;
    // Built once, on first use, and never changed, so the references chave hands out stay valid.
    static const std::vector<TChave> c = {
        {TChaveEscolha::MUNICIPIO, "MUNICIPIO", T::Inteiro, -1},
        {TChaveEscolha::CAMINHO, "CAMINHO", T::Texto, QString()},
        {TChaveEscolha::ENTIDADE, "ENTIDADE", T::Texto, QString()},
        {TChaveEscolha::MES, "MES", T::Inteiro, -1},
        // ACOMPANHAMENTO MENSAL.
        {TChaveEscolha::TIPODOC, "TIPODOC", T::Inteiro, 2},
        {TChaveEscolha::TIPOLRF, "TIPOLRF", T::Inteiro, -1},
        {TChaveEscolha::CHLICITACAO, "CHLICITACAO", T::Logico, false},
        {TChaveEscolha::TAMANHO_EMP, "TAMANHO_EMP", T::Texto, QStringLiteral("0")},
        {TChaveEscolha::TAMANHO_LIQ, "TAMANHO_LIQ", T::Texto, QStringLiteral("0")},
        {TChaveEscolha::SEQ_REMESSA_MES, "SEQ_REMESSA_MES", T::Texto, QStringLiteral("1")},
        {TChaveEscolha::GERAR_CTRL_NOVO, "GERAR_CTRL_NOVO", T::Logico, false},
        {TChaveEscolha::SEQ_REMESSA_CADBAS, "SEQ_REMESSA_CADBAS", T::Texto, QStringLiteral("1")},
        {TChaveEscolha::LINK_EDITAL, "LINK_EDITAL", T::Texto, QString()},
    };
    return c;
}

const TChave& chave(TChaveEscolha c)
{
    for (const TChave& k : chaves())
        if (k.chave == c)
            return k;
    // Every enumerator has a row now, so this is not reached. A new one added without its row
    // would take MUNICIPIO's name, type and default, and so share its INI entry.
    return chaves().front();
}
} // namespace TParametrosGerador_

QString TParametrosGerador::Nome(TChaveEscolha chave)
{
    return QString::fromLatin1(TParametrosGerador_::chave(chave).nome);
}

TParametrosGerador::TTipo TParametrosGerador::Tipo(TChaveEscolha chave)
{
    return TParametrosGerador_::chave(chave).tipo;
}

QVariant TParametrosGerador::Padrao(TChaveEscolha chave)
{
    return TParametrosGerador_::chave(chave).padrao;
}

QVariant TParametrosGerador::valor(TChaveEscolha chave) const
{
    // Looks up with find, since this const method must not insert an entry for a missing key.
    const auto i = m_valores.find(chave);
    return i == m_valores.end() ? Padrao(chave) : i->second;
}

QString TParametrosGerador::Arquivo() { return Arquivo_Configuracao(QStringLiteral("GAVROPARAM.ini")); }

TParametrosGerador TParametrosGerador::Ler(const std::vector<TChaveEscolha>& chaves, const QString& arquivo)
{
    using TParametrosGerador_::kSecao;
    TParametrosGerador p;
    const TIniFile ini(arquivo);
    // Each key asked for ends up set, with its default when the file lacks it; for instance
    // TIPODOC becomes 2. Keys not asked for stay out of the map.
    for (TChaveEscolha c : chaves) {
        const QString nome = Nome(c);
        const QVariant padrao = Padrao(c);
        switch (Tipo(c)) {
        case TTipo::Inteiro: p.definir(c, ini.ReadInteger(kSecao, nome, padrao.toInt())); break;
        case TTipo::Texto: p.definir(c, ini.ReadString(kSecao, nome, padrao.toString())); break;
        case TTipo::Logico: p.definir(c, ini.ReadBool(kSecao, nome, padrao.toBool())); break;
        }
    }
    return p;
}

void TParametrosGerador::Gravar(const std::vector<TChaveEscolha>& chaves, const QString& arquivo) const
{
    using TParametrosGerador_::kSecao;
    TIniFile ini(arquivo);
    for (TChaveEscolha c : chaves) {
        const QString nome = Nome(c);
        // Goes through valor, so a listed key that was never set is written with its default
        // rather than skipped. Keys outside the list are not written.
        const QVariant v = valor(c);
        switch (Tipo(c)) {
        case TTipo::Inteiro: ini.WriteInteger(kSecao, nome, v.toInt()); break;
        case TTipo::Texto: ini.WriteString(kSecao, nome, v.toString()); break;
        case TTipo::Logico: ini.WriteBool(kSecao, nome, v.toBool()); break;
        }
    }
}
