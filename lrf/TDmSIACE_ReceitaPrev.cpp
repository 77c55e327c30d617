// RECEITAPREV.TXT: the pension regime's revenue of each month of the
// bimester, from the monthly annex 4 documents and the database.
#include "core/TDM.h"
#include "lrf/ClassificacaoSIACE.h"
#include "lrf/TDmSIACE.h"
#include "platform/db/TFDQuery.h"

const TEsquemaSIACE& TDmSIACE::EsquemaReceitaPrev()
{
    static const TEsquemaSIACE e = [] {
        TEsquemaSIACE s;
        s.nome = QStringLiteral("RECEITAPREV.TXT");
        s.tipos = {{QStringLiteral("1"), QStringLiteral("ORCADO"), true},
                   {QStringLiteral("2"), QStringLiteral("ATUALIZADA")},
                   {QStringLiteral("4"), QStringLiteral("REALIZADA")}};
        s.campos = {{13, QStringLiteral("receitasPrevIntra")},
                    {14, QStringLiteral("deducoesreceita")},
                    {16, QStringLiteral("planoFinRepassePagResp")},
                    {21, QStringLiteral("planoPrevRecCobDefAtuarial")}};
        s.layout = {TEsquemaSIACE::mes(),
                    TEsquemaSIACE::valor("contribPat"),
                    TEsquemaSIACE::valor("contribServAtivo"),
                    TEsquemaSIACE::valor("contribSerInatPens"),
                    TEsquemaSIACE::valor("recPatrimoniais"),
                    TEsquemaSIACE::valor("alienacaoBens"),
                    TEsquemaSIACE::valor("outrasRecCap"),
                    TEsquemaSIACE::valor("compPrev"),
                    TEsquemaSIACE::valor("outrasRec"),
                    TEsquemaSIACE::tipo(),
                    TEsquemaSIACE::valor("contribPatAnterior"),
                    TEsquemaSIACE::valor("repassesPrev"),
                    TEsquemaSIACE::valor("receitasPrevIntra"),
                    TEsquemaSIACE::valor("deducoesreceita"),
                    TEsquemaSIACE::valor("planoFinRecursosCobertura"),
                    TEsquemaSIACE::valor("planoFinRepassePagResp"),
                    TEsquemaSIACE::valor("planoFinRecFormacaoReserva"),
                    TEsquemaSIACE::valor("planoFinOutrosAportesRPPS"),
                    TEsquemaSIACE::valor("planoPrevRecCobDefFin"),
                    TEsquemaSIACE::valor("planoPrevRecCobDefAtuarial"),
                    TEsquemaSIACE::valor("planoPrevOutrosAportesRPPS")};
        s.pontoFinal = true;
        return s;
    }();
    return e;
}

TEsquemaSIACE::Resultado TDmSIACE::consultaReceitaPrev(const QDate& inicio, const QDate& fim)
{
    const QSet<int> rpps = entidadesPrevidencia();
    const QString orcado = QStringLiteral("ORCADO"), atualizada = QStringLiteral("ATUALIZADA"),
                  realizada = QStringLiteral("REALIZADA");
    TEsquemaSIACE::Resultado r;
    for (const LinhaReceita& n : receitaNivel(inicio, fim)) {
        if (!rpps.contains(n.empresa))
            continue;
        const int c = n.codre.startsWith(QLatin1String("1940")) ? 21
                      : (n.codre.startsWith(QLatin1Char('7')) || n.codre.startsWith(QLatin1Char('8'))) ? 13
                                                                                                          : 0;
        if (c) {
            r[c][orcado] += n.orcado;
            r[c][atualizada] += n.atualizada;
            r[c][realizada] += n.realizada;
        }
    }
    for (const LinhaDeducao& d : deducoesNivel(inicio, fim))
        if (rpps.contains(d.empresa) && ClassificacaoSIACE::DeducaoFundeb(d.codreRef)) {
            r[14][orcado] += d.orcado;
            r[14][atualizada] += d.atualizada;
            r[14][realizada] += d.realizada;
        }
    if (auto d = r.find(14); d != r.end())
        for (auto& [coluna, v] : d->second)
            v = -v;

    TFDQuery q(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT R.EMPRESA, T.VALOR FROM TRANSFENTIDADE T INNER JOIN RECDIS R ON R.FICHA = T.FICHARECEITA "
                            "WHERE R.FONGRUPO = '00' AND R.BALCO_TCED = '451120200' "
                            "AND T.DTLAN BETWEEN :DTINI AND :DTFIM"));
    q.ParamByName(QStringLiteral("DTINI")).setAsDate(inicio);
    q.ParamByName(QStringLiteral("DTFIM")).setAsDate(fim);
    q.Open();
    auto& repasse = r[16];
    repasse[orcado] = Decimal();
    repasse[atualizada] = Decimal();
    repasse[realizada] += Decimal();
    for (q.First(); !q.Eof(); q.Next())
        if (rpps.contains(q.FieldByName(QStringLiteral("EMPRESA")).AsInteger())
            && !q.FieldByName(QStringLiteral("VALOR")).IsNull())
            repasse[realizada] += q.FieldByName(QStringLiteral("VALOR")).AsBCD();
    return r;
}

void TDmSIACE::geraReceitaPrev()
{
    if (PararProgresso || !anexos4Existem())
        return;
    NomeArquivo = QStringLiteral("RECEITAPREV.TXT");
    if (!abreArquivo())
        return;
    const TEsquemaSIACE& e = EsquemaReceitaPrev();
    CdsPrevRec.limpa();
    e.criaLinhas(CdsPrevRec, MES1);
    e.criaLinhas(CdsPrevRec, MES2);
    const std::vector<RegraDocumento> regras = {
        {{11}, QStringLiteral("contribPat")},
        {{11}, QStringLiteral("contribPatAnterior"), false, true, QStringLiteral("ACUMULADO_ANT")},
        {{4, 8}, QStringLiteral("contribServAtivo"), true},
        {{5, 6, 9, 10}, QStringLiteral("contribSerInatPens"), true},
        {{21}, QStringLiteral("recPatrimoniais")},
        {{31}, QStringLiteral("alienacaoBens")},
        {{33}, QStringLiteral("outrasRecCap")},
        {{28}, QStringLiteral("compPrev")},
        {{29}, QStringLiteral("outrasRec")},
        {{111}, QStringLiteral("planoFinRecursosCobertura")},
        {{112}, QStringLiteral("planoFinRecFormacaoReserva")},
        {{26}, QStringLiteral("planoFinOutrosAportesRPPS")},
        {{57}, QStringLiteral("planoPrevRecCobDefFin")},
        {{56}, QStringLiteral("planoPrevOutrosAportesRPPS")},
    };
    const QStringList limpos = {QStringLiteral("repassesPrev"), QStringLiteral("receitasPrevIntra"),
                                QStringLiteral("deducoesreceita"), QStringLiteral("planoFinRepassePagResp"),
                                QStringLiteral("planoPrevRecCobDefAtuarial")};
    const std::map<QString, QString> colunas = {{QStringLiteral("1"), QStringLiteral("PREV_INICIAL")},
                                                {QStringLiteral("2"), QStringLiteral("PREV_ATUAL")},
                                                {QStringLiteral("4"), QStringLiteral("PERIODO")}};
    for (const QString& mes : {MES1, MES2}) {
        // Outside the pass of the month's realised values the earlier
        // employer contribution is cleared.
        for (const QString& tipo : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")})
            if (CdsPrevRec.existe(tipo, mes))
                CdsPrevRec.campo(tipo, mes, QStringLiteral("contribPatAnterior")) = Decimal();
        passesDocumento(CdsPrevRec, mes, regras, limpos, colunas);
    }
    e.distribuiMes(CdsPrevRec, MES1, consultaReceitaPrev(DTINI1, DTFIM1));
    e.distribuiMes(CdsPrevRec, MES2, consultaReceitaPrev(DTINI2, DTFIM2));
    gravaTabela(e, CdsPrevRec);
    fechaArquivo();
}
