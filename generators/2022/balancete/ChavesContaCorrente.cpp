// The trial balance's detail keys, queries and line checks by this year's
// rules.
// Unlike 2023: no CO part anywhere and the sources as the journal's
// three-character expression gives them, January too; type 22 is the
// attribute and the bank account; type 20 ends at the source; type 30 ends
// with the pension commitment type; type 31 carries the parliamentary
// amendment; the type-24 unit follows the conceding or receiving body by
// whether the run's entity is the city hall; type 27's unit is empty when
// the row has no unit; no type 32. The type-14 units and the type-27
// attribute are checked at their own parts, type 31's amendment too. An
// earlier commitment is found in TCE_RESTOS by the court's number as typed
// there (then by the suite's), so a number with letters or a "/" in the
// table is read like any other.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/modulo/TModuloBalanceteTipo29.h"

#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "pcasp/IPCASP.h"
#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

namespace BALANCETE_2022_ {


// The type-29 detail after the account and the fund, as built.
const TTabelaCampos<TValoresTipo29>& Tipo29()
{
    using namespace Campos29;
    static const TTabelaCampos<TValoresTipo29> t = {
        {.nome = "atributoSuperavit", .tipo = u"ST", .tamanho = 0, .valor = atributo},
        {.nome = "codFontRecursos", .tipo = u"ST", .tamanho = 0, .valor = fonteComoLancada},
        {.nome = "dividaConsolidada", .tipo = u"ST", .tamanho = 0, .valor = codigoDivida},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("BALANCETE"), QStringLiteral("29"), Tipo29())};
}

// The expense natures whose pension detail names its commitment type.
const QStringList kNaturezasRpps = {
    QStringLiteral("31900101"), QStringLiteral("31900102"), QStringLiteral("31900301"), QStringLiteral("31900302"),
    QStringLiteral("31909102"), QStringLiteral("31909103"), QStringLiteral("31909201"), QStringLiteral("31909203"),
    QStringLiteral("31909205"), QStringLiteral("31909403"), QStringLiteral("31909413"),
};

} // namespace BALANCETE_2022_

TdmGera2022::TChaveContaCorrente TdmGera2022::Chave_Detalhe(int tipo, const TLerColuna& coluna,
                                                            const TContextoChave& ctx)
{
    using namespace BALANCETE_2022_;
    const auto c = [&coluna](const char* nome) { return Coluna_Detalhe(coluna, nome); };
    const QString branco = QStringLiteral(" ");
    switch (tipo) {
    case 14: {
        const QString ndoc = c("NDOC"), anoDoc = c("ANO_DOC");
        QString unidade, origem, numero;
        TResto r;
        if (anoDoc != ctx.anoAtu && ctx.restosAbertos) {
            if (ctx.buscarResto && ctx.buscarResto(ndoc, anoDoc, r))
                unidade = r.unidade, origem = r.unidadeOrigem, numero = r.numero;
            else
                unidade = origem = c("CODTCE"), numero = ndoc;
        } else {
            unidade = origem = Unidade_Sem_CO(coluna);
            numero = Completa_Zeros(ndoc, ctx.tamanhoEmp);
        }
        QString acao = c("CDPROJATIV");
        if (acao.isEmpty())
            acao = QStringLiteral("0000");
        const QString cdcatec = c("CDCATEC");
        const QStringList resto = {c("CDFUNCAO"), c("CDSUBFUNCAO"), c("CDPROGRAMA"), acao, branco,
                                   Natureza_Despesa(cdcatec), cdcatec.mid(10, 2), c("FONTERECURSO"), numero, anoDoc};
        // A previous month's row keyed on the units of CODLO is continued.
        const QString codlo = Unidade_Codlo(c("CODLO"));
        return {Partes_Detalhe(ctx, QStringList{ctx.codigoSicom, unidade, origem} + resto),
                Partes_Detalhe(ctx, QStringList{ctx.codigoSicom, codlo, codlo} + resto)};
    }
    case 30: {
        const QString cdcatec = c("CDCATEC");
        const QString natureza = Natureza_Despesa(cdcatec), subelemento = cdcatec.mid(10, 2);
        const bool rpps = tipoOrgao == QLatin1String("05") && kNaturezasRpps.contains(natureza + subelemento);
        return {Partes_Detalhe(ctx, {ctx.codigoSicom, Unidade_Sem_CO(coluna), c("CDFUNCAO"), c("CDSUBFUNCAO"),
                                     c("CDPROGRAMA"), c("CDPROJATIV"), branco, natureza, subelemento,
                                     c("FONTERECURSO"), rpps ? c("TIPOEMP_RPPS") : QString()}),
                QString()};
    }
    case 31: {
        const QString d = Somente_Numeros(c("CODRE"));
        const QString natureza = d.startsWith(QLatin1Char('9')) ? d.mid(2, 8) : d.left(8);
        return {Partes_Detalhe(ctx, {natureza, c("FONTERECURSO"), c("EMENDA_PARLAMENTAR"), c("NROCONTRATOOP"),
                                     Somente_Numeros(c("DATAASSINATURAOP"))}),
                QString()};
    }
    default:
        return Chave_Sem_CO(perfil(), tipo, coluna, ctx, FazPrefeitura);
    }
}

std::optional<TModuloBalancete::TConsultaContaCorrente> TdmGera2022::Consulta_Detalhe(int tipo, bool atual)
{
    return Consulta_Sem_CO(perfil(), tipo, atual);
}

QString TdmGera2022::Campos_Conta_Corrente(int tipo, const QString& modo)
{
    TCamposPCASP campos;
    if (DM && DM->PCASP_OBJ)
        DM->PCASP_OBJ->CamposContaCorrente(tipo, modo, campos);
    return TextoCampos(campos);
}

void TdmGera2022::Validar_Linha_Conta_Corrente(const QString& tipo, const QString& linha)
{
    Validar_Linha_Sem_CO(tipo, linha);
}

QString TdmGera2022::Consulta_Restos_A_Pagar() const
{
    return Consulta_Restos_Sem_CO();
}

bool TdmGera2022::Buscar_Resto(const QString& ndoc, const QString& ano, TResto& resto)
{
    const std::optional<qint64> exercicio = Regional::TryStrToInt64(ano.trimmed());
    if (!exercicio || !CdsAux2.Active())
        return false;
    // A commitment number that is no whole number has no row by the suite's number.
    const std::optional<qint64> numero = Regional::TryStrToInt64(ndoc.trimmed());
    const TField& tce = CdsAux2.FieldByName(QStringLiteral("NRO_EMP_TCE"));
    const TField& kwim = CdsAux2.FieldByName(QStringLiteral("NRO_EMP_KWIM"));
    const TField& ex = CdsAux2.FieldByName(QStringLiteral("EXERCICIO_EMP"));
    // By the court's number as written, then by the suite's.
    return Resto_Do_Exercicio(Restos_Com(tce.FieldName(), ndoc), ex, *exercicio, resto)
           || (numero && Resto_Do_Exercicio(Restos_Com(kwim.FieldName(), TLeituraResto::Inteiro, *numero), ex,
                                            *exercicio, resto));
}
