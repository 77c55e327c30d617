// 4.06 REC: the month's revenue collected per nature (record 10) and per
// funding source and contributor (record 11).
// Unlike 2019: record 11 carries the source, the contributor's CNPJ of the
// pension-fund natures 121004 and 721004 and the amount, in place of the
// contributor's document and the agreement; only a missing CNPJ is logged.
// A deduction's sources are those of its own identifier, so two deductions
// of one nature never repeat each other's totals.
// Records: Registro11 (record 11), this year's own; record 10 the shared
// Registro10_Sem_Repasse.
#include "generators/2018/Registros2018.h"
#include "generators/common/arquivos/AM/ReceitasMes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/FuncoesTexto.h"

namespace REC_2018_ {

using namespace ReceitasMes;

// The natures whose collections name the contributing body.
const QStringList& Naturezas_Contribuinte()
{
    static const QStringList n = {QStringLiteral("121004"), QStringLiteral("721004")};
    return n;
}

// The contributor's CNPJ, digits only, of a pension-fund nature's source;
// empty for every other nature.
QString cnpj(const TValores& v)
{
    if (!Com_Prefixo(natureza(v).trimmed(), Naturezas_Contribuinte()))
        return {};
    return Somente_Numeros(CamposCds::campo(v.cds, "CNPJORGAOCONTRIBUINTE"));
}

// A source's record of a collection (11) or of a reversal (21, unsigned).
TTabelaCampos<TValores> registroFonte(QString (*tipo)(const TValores&), const char* nomeValor,
                                      QString (*montante)(const TValores&))
{
    return {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
        {.nome = "sequencial", .tipo = u"ST", .tamanho = 15, .valor = sequencia},
        {.nome = "codFontRecursos", .tipo = u"IN", .tamanho = 3, .valor = fonte},
        {.nome = "cnpjOrgaoContribuinte", .tipo = u"ST", .tamanho = 14, .valor = cnpj},
        {.nome = nomeValor, .tipo = u"VL", .tamanho = 14, .valor = montante},
    };
}

const TTabelaCampos<TValores>& Registro11()
{
    static const TTabelaCampos<TValores> t = registroFonte(Fixo<u'1', u'1'>, "vlArrecadadoFonte", valor);
    return t;
}

const TTabelaCampos<TValores>& Registro21()
{
    static const TTabelaCampos<TValores> t = registroFonte(Fixo<u'2', u'1'>, "vlEstornadoFonte", semSinal);
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("REC"), {{"10", &Registro10_Sem_Repasse()}, {"11", &Registro11()}});
}

std::vector<TTabelaRegistro> Tabelas_ARC()
{
    return Descrever<TValores>(QStringLiteral("ARC"), {{"20", &Registro20_Estorno()}, {"21", &Registro21()}});
}

// The month's collections or, `correcao`, reversals per deduction flag,
// identifier and nature and, `detalhe`, per funding source and the
// contributor's tax number, asked of the pension-fund natures only: the
// other natures' contributors go together, so that one source gives one
// line.
QString sqlReceitas(const TModuloGerador& dm, bool correcao, bool detalhe)
{
    QString colunas = QStringLiteral("SUBSTRING(rto.codrenumero FROM 1 FOR 8) AS naturezaReceita, ");
    if (detalhe)
        colunas += dm.SQL_Fonte_Recurso(QStringLiteral("rd"), false)
                   + QStringLiteral(" AS codFontRecursos, CASE WHEN rto.codrenumero LIKE :CONTRIB0 "
                                    "OR rto.codrenumero LIKE :CONTRIB1 THEN f.insmf END AS cnpjOrgaoContribuinte, ");
    const QString grupo = detalhe ? QStringLiteral("1, 2, 3, 4, 5") : QStringLiteral("1, 2, 3");
    const QString colunasGrupo =
        detalhe ? QStringLiteral("deducaoReceita, identDeducao, naturezaReceita, codFontRecursos, cnpjOrgaoContribuinte")
                : QStringLiteral("deducaoReceita, identDeducao, naturezaReceita");
    // The plain revenues before the deductions.
    return QStringLiteral("SELECT ") + colunasGrupo + QStringLiteral(", SUM(valor) AS valor FROM (")
           + SQL_Postagens(colunas, correcao) + QStringLiteral(") x GROUP BY ") + grupo
           + QStringLiteral(" ORDER BY 1 DESC, ") + grupo.mid(3);
}

TModuloGerador::TValores valores(const TModuloGerador& dm, bool detalhe)
{
    TModuloGerador::TValores v = dm.Valores_Receitas_Mes();
    if (detalhe)
        for (qsizetype i = 0; i < Naturezas_Contribuinte().size(); ++i)
            v.push_back({QStringLiteral("CONTRIB") + QString::number(i), Naturezas_Contribuinte().at(i) + QLatin1Char('%')});
    return v;
}

// A pension-fund nature's source must name its contributor.
void verificarContribuinte(TModuloGerador& dm, const QString& nat, TClientDataSet& cds)
{
    if (!Com_Prefixo(nat.trimmed(), Naturezas_Contribuinte())
        || !Somente_Numeros(CamposCds::campo(cds, "CNPJORGAOCONTRIBUINTE")).isEmpty())
        return;
    dm.Gravar_Log({QStringLiteral("ÓRGÃO CONTRIBUINTE DO RPPS"), QStringLiteral("NÃO INFORMADO. RECEITA: ") + nat,
                   QStringLiteral("INFORMAR EM CONTAS > RECEITA > LANÇAMENTO > CONCESSOR.\r"
                                  "OBRIGATÓRIO PARA NATUREZAS DE RECEITA INICIADAS EM \"121004\" OU \"721004\"."),
                   false});
}

void Gravar(TModuloGerador& dm, bool correcao, TClientDataSet& naturezas, TClientDataSet& fontes)
{
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Abrir_Consulta(sqlReceitas(dm, correcao, false), naturezas, valores(dm, false));
    dm.Abrir_Consulta(sqlReceitas(dm, correcao, true), fontes, valores(dm, true));
    Gravar_Naturezas(
        dm, naturezas, fontes, Chave_Fonte_Da_Deducao, correcao ? Registro20_Estorno() : Registro10_Sem_Repasse(),
        correcao ? Registro21() : Registro11(),
        [&dm](const QString& nat, TClientDataSet& fonte) { verificarContribuinte(dm, nat, fonte); }, nullptr);
    dm.Fechar_Arquivo();
}

void GeraAM_REC(TModuloGerador& dm) { Gravar(dm, false, dm.CdsAux, dm.CdsAux1); }

} // namespace REC_2018_
