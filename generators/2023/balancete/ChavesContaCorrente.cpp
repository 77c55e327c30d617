// The trial balance's detail keys by this year's rules.
// Unlike 2024: the type-17 CO is the journal's, checked against the source
// even when that is blank; the type-20 detail ends at the CO, without the
// commitment's year; the type-24 entity and unit follow the conceding or
// receiving body by the account's group (45 or any other) and by whether
// the run's entity is the city hall.
#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/modulo/TModuloBalanceteTipo29.h"

#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "pcasp/IPCASP.h"
#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

namespace BALANCETE_2023_ {

// The type-29 detail after the account and the fund, as built.
const TTabelaCampos<TValoresTipo29>& Tipo29()
{
    using namespace Campos29;
    static const TTabelaCampos<TValoresTipo29> t = {
        {.nome = "atributoSuperavit", .tipo = u"ST", .tamanho = 0, .valor = atributo},
        {.nome = "codFontRecursos", .tipo = u"ST", .tamanho = 0, .valor = fonte},
        {.nome = "dividaConsolidada", .tipo = u"ST", .tamanho = 0, .valor = codigoDivida},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("BALANCETE"), QStringLiteral("29"), Tipo29())};
}

constexpr auto Coluna = &TModuloBalancete::Coluna_Detalhe;
constexpr auto Zeros = &TModuloBalancete::Numero_Com_Zeros;
constexpr auto Numero = &TModuloBalancete::Numero_Codigo;

bool Branco(const QString& s) { return s.trimmed().isEmpty(); }

// The unit of the row's own budget unit: CODTCE, else characters 3-4, "0",
// 5-6 of CODLO; empty when both are blank.
QString Unidade_Lotacao(const TModuloBalancete::TLerColuna& ler)
{
    const QString codtce = Coluna(ler, "CODTCE");
    if (!Branco(codtce))
        return codtce;
    const QString codlo = Coluna(ler, "CODLO");
    if (Branco(codlo))
        return QString();
    return codlo.mid(2, 2) + QLatin1Char('0') + codlo.mid(4, 2);
}

// Type 24: the transfer's entity and unit.
std::pair<QString, QString> Repasse(const TModuloBalancete::TLerColuna& ler, const QString& conta, bool prefeitura)
{
    const QString org = Coluna(ler, "CODIGO_ORG"), und = Coluna(ler, "COD_UNID");
    const bool concedenteCompleto = !Branco(org) && !Branco(und);
    QString primeira;
    if (!prefeitura) {
        if (concedenteCompleto)
            primeira = Zeros(org, 2) + Zeros(und, 3);
    } else {
        const QString orgR = Coluna(ler, "ORG_RECEBEDOR"), undR = Coluna(ler, "UND_RECEBEDOR");
        if (!Branco(orgR) && !Branco(undR)) {
            const qint64 u = Numero(undR);
            primeira = u > 999 && u < 9999 ? Zeros(undR, 5) : Zeros(orgR, 2) + Zeros(undR, 3);
        }
    }
    if (primeira.isEmpty())
        primeira = Unidade_Lotacao(ler);
    const QString repasse = Coluna(ler, "CODLO_REPASSE");
    const QString concedente = Completa_Zeros(Coluna(ler, "CODAUDESP"), 2);
    if (conta.startsWith(QLatin1String("45"))) {
        if (!prefeitura)
            return {concedente, primeira};
        if (!concedenteCompleto)
            return {concedente, repasse};
        return {concedente, Zeros(org, 2) + Zeros(und, Numero(und) > 999 ? 6 : 3)};
    }
    return {Completa_Zeros(Coluna(ler, "ORGAORECEBEDOR"), 2), Branco(repasse) ? primeira : repasse};
}

} // namespace BALANCETE_2023_

TdmGera2023::TChaveContaCorrente TdmGera2023::Chave_Conta_Corrente(int tipo, const TLerColuna& coluna,
                                                                   const TContextoChave& ctx, bool prefeitura)
{
    using namespace BALANCETE_2023_;
    const QString inicio = ctx.conta + QLatin1Char(';') + ctx.fundo + QLatin1Char(';');
    auto partes = [&inicio](const QStringList& l) {
        QString t = inicio;
        for (const QString& p : l)
            t += p + QLatin1Char(';');
        return t;
    };
    switch (tipo) {
    case 17: {
        const QString fonte = Coluna(coluna, "FONTERECURSO");
        QString co;
        if (const std::optional<QString> fonro = coluna(QStringLiteral("FONRO")))
            co = Validar_CO_Fonte(fonte, Zeros(*fonro, 4), Perfil2023().coFonte);
        return {partes({Coluna(coluna, "ISF"), Coluna(coluna, "CONTA"), fonte, co}), QString()};
    }
    case 20: {
        // The shared detail less its last part, the commitment's year.
        TChaveContaCorrente k = TModuloGerador::Chave_Conta_Corrente(Perfil2023(), tipo, coluna, ctx);
        k.chave.chop(1);
        k.chave.truncate(k.chave.lastIndexOf(QLatin1Char(';')) + 1);
        return k;
    }
    case 24: {
        const auto [orgao, unidade] = Repasse(coluna, ctx.conta, prefeitura);
        return {partes({orgao, unidade}), QString()};
    }
    default:
        return TModuloGerador::Chave_Conta_Corrente(Perfil2023(), tipo, coluna, ctx);
    }
}

TdmGera2023::TChaveContaCorrente TdmGera2023::Chave_Detalhe(int tipo, const TLerColuna& coluna,
                                                            const TContextoChave& ctx)
{
    return Chave_Conta_Corrente(tipo, coluna, ctx, FazPrefeitura);
}

QString TdmGera2023::Campos_Conta_Corrente(int tipo, const QString& modo)
{
    TCamposPCASP campos;
    if (DM && DM->PCASP_OBJ)
        DM->PCASP_OBJ->CamposContaCorrente(tipo, modo, campos);
    return TextoCampos(campos);
}
