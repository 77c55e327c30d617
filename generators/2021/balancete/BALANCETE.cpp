// 4.03 BALANCETE: the trial balance of the month, the balances of
// SICOM_MG_SALDOS rebuilt first, then a record 10 per account and its
// current-account details (Gravar_Balancete_Base_Unica), with the keys of
// the details without CO parts that 2022 shares.
// Unlike 2022: an earlier commitment is found in TCE_RESTOS by the suite's
// number first, then by the court's, both as whole numbers, and one found
// in neither has empty units and number (its key on the units of CODLO
// keeps the number as read); type 29 says whether the balance composes the
// consolidated debt by the account alone, without the journal's debt code;
// type 30 names the pension commitment type by the six digits of the
// expense nature; type 31 ends at the parliamentary amendment, read without
// the credit operation's contract; a zero final balance takes the nature of
// the account's first digit; the closing month books the budget accounts
// and details by their net (the profile's rules).
#include "generators/2021/Registros2021.h"
#include "generators/2021/TdmGera2021.h"
#include "generators/common/modulo/TModuloBalanceteTipo29.h"

#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "pcasp/IPCASP.h"
#include "platform/text/Regional.h"

namespace BALANCETE_2021_ {

// The type-29 detail after the account and the fund.
const TTabelaCampos<TValoresTipo29>& Tipo29()
{
    using namespace Campos29;
    static const TTabelaCampos<TValoresTipo29> t = {
        {.nome = "atributoSuperavit", .tipo = u"ST", .tamanho = 0, .valor = atributo},
        {.nome = "codFontRecursos", .tipo = u"ST", .tamanho = 0, .valor = fonteComoLancada},
        {.nome = "dividaConsolidada", .tipo = u"ST", .tamanho = 0, .valor = compoePelaConta},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("BALANCETE"), QStringLiteral("29"), Tipo29())};
}

// The expense natures whose pension detail names its commitment type.
const QStringList kNaturezasRpps = {
    QStringLiteral("319001"), QStringLiteral("319003"), QStringLiteral("319091"), QStringLiteral("319092"),
    QStringLiteral("319094"), QStringLiteral("319191"), QStringLiteral("319192"),
};

} // namespace BALANCETE_2021_

QString TdmGera2021::Consulta_Fundo_Saldos() const
{
    return QStringLiteral("SELECT FIRST 1 FUNDO FROM CADFUNDO");
}

TdmGera2021::TChaveContaCorrente TdmGera2021::Chave_Detalhe(int tipo, const TLerColuna& coluna,
                                                            const TContextoChave& ctx)
{
    const auto c = [&coluna](const char* nome) { return Coluna_Detalhe(coluna, nome); };
    const QString branco = QStringLiteral(" ");
    switch (tipo) {
    case 14:
        return Chave_Empenho_Sem_CO(coluna, ctx);
    case 30: {
        const QString cdcatec = c("CDCATEC");
        const QString natureza = Natureza_Despesa(cdcatec);
        const bool rpps = tipoOrgao == QLatin1String("05") && BALANCETE_2021_::kNaturezasRpps.contains(natureza);
        return {Partes_Detalhe(ctx, {ctx.codigoSicom, Unidade_Sem_CO(coluna), c("CDFUNCAO"), c("CDSUBFUNCAO"),
                                     c("CDPROGRAMA"), c("CDPROJATIV"), branco, natureza, cdcatec.mid(10, 2),
                                     c("FONTERECURSO"), rpps ? c("TIPOEMP_RPPS") : QString()}),
                QString()};
    }
    case 31: {
        const QString d = Somente_Numeros(c("CODRE"));
        const QString natureza = d.startsWith(QLatin1Char('9')) ? d.mid(2, 8) : d.left(8);
        return {Partes_Detalhe(ctx, {natureza, c("FONTERECURSO"), c("EMENDA_PARLAMENTAR")}), QString()};
    }
    default:
        return Chave_Sem_CO(perfil(), tipo, coluna, ctx, FazPrefeitura);
    }
}

std::optional<TModuloBalancete::TConsultaContaCorrente> TdmGera2021::Consulta_Detalhe(int tipo, bool atual)
{
    if (tipo != 31)
        return Consulta_Sem_CO(perfil(), tipo, atual);
    // The amendment by the revenue and its allocation, no contract.
    TConsultaContaCorrente c;
    const QString emenda = SQL_Emenda_Parlamentar();
    c.extras = QStringLiteral("TABUNIDADE.CODLO, ") + emenda + QStringLiteral(" AS EMENDA_PARLAMENTAR");
    c.juncoes = QStringLiteral(" LEFT JOIN TABUNIDADE ON TABUNIDADE.CODLO = CONDIA_TCE.CODLO "
                               " LEFT JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO "
                               " LEFT JOIN RECDIS ON RECDIS.FICHA = CONDIA_TCE.FICHA_REC "
                               " LEFT JOIN RECEIT ON RECEIT.NLANC = CONDIA_TCE.RECEIT ");
    c.extrasGrupo = QStringLiteral("TABUNIDADE.CODLO, ") + emenda + QStringLiteral(", CONDIA_TCE.IE");
    c.ordem = QStringLiteral("1,2,3,4,5,6,7");
    return c;
}

QString TdmGera2021::Campos_Conta_Corrente(int tipo, const QString& modo)
{
    TCamposPCASP campos;
    if (DM && DM->PCASP_OBJ)
        DM->PCASP_OBJ->CamposContaCorrente(tipo, modo, campos);
    return TextoCampos(campos);
}

void TdmGera2021::Validar_Linha_Conta_Corrente(const QString& tipo, const QString& linha)
{
    Validar_Linha_Sem_CO(tipo, linha);
}

QString TdmGera2021::Consulta_Restos_A_Pagar() const
{
    return Consulta_Restos_Sem_CO();
}

bool TdmGera2021::Buscar_Resto(const QString& ndoc, const QString& ano, TResto& resto)
{
    // A number or an exercise that is no whole number has no row.
    const std::optional<qint64> numero = Regional::TryStrToInt64(ndoc.trimmed());
    const std::optional<qint64> exercicio = Regional::TryStrToInt64(ano.trimmed());
    if (!numero || !exercicio || !CdsAux2.Active())
        return false;
    const TField& tce = CdsAux2.FieldByName(QStringLiteral("NRO_EMP_TCE"));
    const TField& kwim = CdsAux2.FieldByName(QStringLiteral("NRO_EMP_KWIM"));
    const TField& ex = CdsAux2.FieldByName(QStringLiteral("EXERCICIO_EMP"));
    // By the suite's number first, then by the court's.
    for (const TField* campo : {&kwim, &tce})
        if (Resto_Do_Exercicio(Restos_Com(campo->FieldName(), TLeituraResto::NumeroDoTexto, *numero), ex, *exercicio,
                               resto))
            return true;
    return false;
}
