// 5.24 CAIXA: the entity's cash accounts as one cash position (10), split by
// funding source (11), with the month's movements of each source (12) and
// the revenue behind each cash revenue (13), over the movements the years
// share.
// Unlike 2023: the position is sent whenever the entity has a cash account,
// with balances of nil too; January moves no balance from an old source;
// the sources have three characters (TF 3 in records 11 and 12); record 12
// has no funding identifier and record 13 no CO code.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/AM/CAIXA/MovimentosCaixa.h"

#include "core/Funcoes.h"

#include <QDate>

namespace CAIXA_2022_ {

using namespace MovimentosCaixa;

QString valorFonteInicial(const Fonte& f)
{
    return Valor(f.inicial);
}
QString valorFonteFinal(const Fonte& f)
{
    return Valor(f.final_);
}
QString valorMovimento(const Movimento& m)
{
    return Valor(m.valor);
}

// The tables: a function's own statics, as the profile reads them while the
// program starts.
const TTabelaCampos<Fonte>& registro11()
{
    static const TTabelaCampos<Fonte> t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'1', u'1'>},
        {"codFonteCaixa", u"TF", 3, Membro<&Fonte::codigo>},
        {"vlSaldoInicialFonte", u"VL", 14, valorFonteInicial},
        {"vlSaldoFinalFonte", u"VL", 14, valorFonteFinal},
    };
    return t;
}

const TTabelaCampos<Movimento>& registro12()
{
    static const TTabelaCampos<Movimento> t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'1', u'2'>},
        {"codReduzido", u"ST", 15, Membro<&Movimento::codReduzido>},
        {"codFonteCaixa", u"TF", 3, Membro<&Movimento::fonte>},
        {"tipoMovimentacao", u"TF", 1, Membro<&Movimento::tipo>},
        {"tipoEntrSaida", u"TF", 2, Membro<&Movimento::entrSaida>},
        {"descrMovimentacao", u"ST", 50, Membro<&Movimento::descricao>},
        {"valorEntrSaida", u"VL", 14, valorMovimento},
        {"codCTBTransf", u"ST", 20, Membro<&Movimento::outraConta>},
        {"codFonteCTBTransf", u"ST", 3, Membro<&Movimento::fonteOutra>},
    };
    return t;
}

const TCamposReceita& registro13()
{
    static const TCamposReceita t = {
        {"tipoRegistro", u"TF", 2, Fixo<u'1', u'3'>},
        {"codReduzido", u"ST", 15, Membro<&Receita::codReduzido>},
        {"eDeducaoDeReceita", u"IN", 2, Fixo<u'2'>},
        {"identificadorDeducao", u"ST", 2, nullptr},
        {"naturezaReceita", u"ST", 8, Membro<&Receita::natureza>},
        {"codFonteCaixa", u"ST", 3, Membro<&Receita::fonte>},
        {"vlrReceitaCont", u"VL", 14, Valor_Receita},
    };
    return t;
}

// Each source (11) with its movements (12) and revenues (13).
void gravarFontes(TModuloGerador& dm, const TCaixa& caixa)
{
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, int(caixa.fontes.size()), false);
    for (const Fonte& f : caixa.fontes) {
        ++dm.Contador;
        dm.Gravar_Linha(Formata_Registro(registro11(), f), true);
        for (const Movimento& m : caixa.movimentos) {
            if (m.fonte != f.codigo || Centavos(m.valor) == 0)
                continue;
            ++dm.Contador;
            dm.Gravar_Linha(Formata_Registro(registro12(), m), true);
            if (m.entrSaida != QLatin1String("01"))
                continue;
            for (const Receita& r : caixa.receitas)
                if (r.codReduzido == m.codReduzido) {
                    ++dm.Contador;
                    Registro13(dm, r, registro13());
                }
        }
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
}

} // namespace CAIXA_2022_

std::vector<TTabelaRegistro> CAIXA_2022_::Tabelas()
{
    return {::Descrever(QStringLiteral("CAIXA"), QStringLiteral("11"), registro11()),
            ::Descrever(QStringLiteral("CAIXA"), QStringLiteral("12"), registro12()),
            ::Descrever(QStringLiteral("CAIXA"), QStringLiteral("13"), registro13())};
}

void TdmGera2022::GeraAM_CAIXA()
{
    using namespace CAIXA_2022_;
    Contador = 0;
    if (!Abrir_Arquivo())
        return;
    if (!Tem_Contas_Caixa(*this)) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    const TPeriodoCaixa mes = Periodo_Caixa(*this);
    const QDate& inicio = mes.inicio;
    const QDate& fim = mes.fim;
    const TValores& periodo = mes.valores;
    const QString saldos = QStringLiteral(
        "SUM(CASE WHEN O.DTLAN < :INISALDO THEN COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0) ELSE 0 END) AS INICIAL, "
        "SUM(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)) AS FINAL_ ");

    // Record 10: the cash of every cash account, none counting as nil.
    double inicial = 0, final_ = 0;
    Posicao_Caixa(*this, periodo, inicial, final_);

    // Record 11: the balances per source of the cash details, in its order.
    Abrir_Consulta(QStringLiteral("SELECT ") + SQL_Fonte_Recurso(QStringLiteral("DD"), false)
                       + QStringLiteral(" AS FONTE, ") + saldos
                       + QStringLiteral("FROM DESCON D "
                                        "JOIN DESCON_DETALHE DD ON DD.CONTA = D.CONTA AND DD.DB = D.DB "
                                        "JOIN ORDCAI O ON O.CONTA = DD.CONTA AND O.CONTAD = DD.CONTAD "
                                        "AND O.DB = DD.DB AND O.DTLAN <= :FIM "
                                        "WHERE D.DTLAN <= :FIM AND ")
                       + Sql_Contas_Caixa(*this) + QStringLiteral(" GROUP BY 1 ORDER BY 1"),
                   CdsAux1, periodo);
    TCaixa caixa;
    QStringList ordem;
    for (; !CdsAux1.Eof(); CdsAux1.Next()) {
        const QString codigo = CdsAux1.FieldByName(QStringLiteral("FONTE")).AsString();
        const double p = CdsAux1.FieldByName(QStringLiteral("INICIAL")).AsFloat();
        const double q = CdsAux1.FieldByName(QStringLiteral("FINAL_")).AsFloat();
        ordem << codigo;
        if (Fonte* f = caixa.fonte(codigo)) {
            f->inicial += p;
            f->final_ += q;
        } else
            caixa.fontes.push_back({codigo, p, q});
    }
    Acumular(*this, caixa, ordem, inicio, fim);

    ++Contador;
    Registro10(*this, inicial, final_);
    gravarFontes(*this, caixa);
    Fechar_Arquivo();
}
