// 5.18 LQD: the month's liquidations (record 10) with the person responsible,
// their split by funding source (11) and, for personnel expenses of earlier
// periods, the month and exercise of competence (12).
// Records: registro10 (a liquidation and who liquidated it), record 11 (its
// funding sources, by the year's table, shared with ALQ),
// Gravar_Competencia_Liquidacao (12, shared with ALQ).
#include "generators/common/arquivos/AM/LQD/LQD.h"

#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"

#include <QDate>
#include <QSet>
#include <map>
#include <vector>

namespace LQD_ {

using CamposCds::campo;
using CamposCds::digitosData;

// A reference to the shared function, so that the amounts of records 10, 11 and 12 are rounded
// alike.
constexpr auto& valor = CamposCds::valorArredondado;

// One authorisation from the register. Both ends of the period belong to it, as registro10
// compares with <= on each side.
struct Liquidante {
    QDate inicio, fim;
    QString codlo, cpf;
};
// The liquidators of each unit (local code), in the register's order: a
// liquidation goes through its unit's few, not the entity's all.
using TLiquidantes = std::map<QString, std::vector<Liquidante>>;

// What a liquidation's records 11 go by, read once from its row.
struct Chave {
    // The commitment number is kept as read, without padding, and the dates as digits, because the
    // same texts look up the funding sources and must equal those built from the other query.
    // `codigo` alone looks up the records 12.
    QString codigo, unidade, nroEmpenho, dtEmpenho, dtLiquidacao;
};

// The liquidation: the current row of CdsAux. Its responsible person is the
// one of its unit over the period (RESP_LIQ "N"), else its own.
// With `pessoasFisicas`, a CPF, as read, that no natural person has is logged.
void registro10(TModuloGerador& dm, const TLiquidantes& liquidantes, const QString& respLiq,
                const QSet<QString>* pessoasFisicas, const Escritores::TLiquidacoesAno& ano,
                const Escritores::TTabelaLiquidacao& tabela, const Chave& chave)
{
    // Several fields of the table read CdsAux directly, so it must stay on this liquidation's row
    // until the line is written.
    TClientDataSet& cds = dm.CdsAux;
    const auto c = [&](const char* nome) { return campo(cds, nome); };
    const QString tipo = c("TPLIQUIDACAO");
    const QString unidCompleta = c("CODUNIDADECOMPLETO");
    const QString& nroLido = chave.nroEmpenho;
    // Type 1 is a liquidation outside the balance accounts 3211; its number is completed with
    // zeros to dm.tamanhoEmp. For type 2 the number may come from tce_restos and goes out as it
    // was read.
    const QString nroEmpenho = tipo == QLatin1String("1") ? Completa_Zeros(nroLido, dm.tamanhoEmp) : nroLido;
    const QDate dataLiquidacao = cds.FieldByName(QStringLiteral("DTLIQUIDACAO")).AsDate();
    const QString nroLiquidacao = c("NROLIQUIDACAO");
    QString cpf;
    // Just the exact value "N" chooses the register by period. Any other value, the empty text
    // included, takes the person recorded on the liquidation itself.
    if (respLiq == QLatin1String("N")) {
        QStringList cpfs;
        // The unit is looked up by its full local code, which for type 2 is the commitment's
        // earlier code. A unit missing from the map leaves the list empty and ends in the log
        // entry below.
        if (const auto daUnidade = liquidantes.find(unidCompleta); daUnidade != liquidantes.end())
            for (const Liquidante& l : daUnidade->second)
                if (l.inicio <= dataLiquidacao && dataLiquidacao <= l.fim)
                    cpfs << l.cpf;
        // The list follows ordenper's key, so the last one is the latest registered. With A from
        // January to June and B from March to December, both registered in that order, a
        // liquidation of 15 April gives [A, B]: B by default, A when the year's function takes the
        // first. The test for an empty list protects last() and the year's function alike.
        if (!cpfs.isEmpty())
            cpf = ano.liquidante ? ano.liquidante(cpfs) : cpfs.last();
        // Covers a unit without authorisations, a date outside their periods and an authorisation
        // with a blank CPF. The record is still written, with the CPF field blank.
        if (cpf.trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("CPF do Liquidante da Despesa"),
                           QStringLiteral("Não foi cadastrado um autorizador para o código local: ") + unidCompleta
                               + QStringLiteral(" do empenho: ") + c("NRO_EMP_KWIM"),
                           QStringLiteral("Informar em: Contas > Cadastros Auxiliares > Autorizador da Despesa > Por "
                                          "Período ( Resp.Liquidação ) "),
                           false});
    } else {
        // This CPF comes from the authorisation joined through the liquidation's `codper`; the
        // join is a left one, so it is blank where there is no match.
        cpf = c("CPFLIQUIDANTE");
        if (cpf.trimmed().isEmpty())
            dm.Gravar_Log({QStringLiteral("Responsável pela Liquidação"),
                           QStringLiteral("Não foi informado para a liquidação: ") + nroLiquidacao
                               + QStringLiteral(" do empenho: ") + c("NRO_EMP_KWIM"),
                           QStringLiteral("Informar em: Contas > Despesa > Liquidação > campo \"Responsável pela "
                                          "Liquidação\" "),
                           false});
    }
    // A null set switches the check off, and the year's `conferePessoa` may exempt a CPF from it.
    // The comparison uses the text as read, punctuation included, because the set holds the
    // register's texts unchanged; the digits are extracted only for the line.
    if (pessoasFisicas && (!ano.conferePessoa || ano.conferePessoa(cpf)) && !pessoasFisicas->contains(cpf))
        dm.Gravar_Log({QStringLiteral("CPF do Liquidante da Despesa"),
                       QStringLiteral("Cadastrar CPF como pessoa fisica: ") + cpf,
                       QStringLiteral("Informar em: Contas > Cadastros Auxiliares > Fornecedores "), false});
    // The liquidation number is completed with zeros only here, so the log entries above show it
    // as the user knows it.
    dm.Gravar_Linha(Formata_Registro(tabela, Escritores::TValoresLiquidacao{dm, nroEmpenho,
                                                                       Completa_Zeros(nroLiquidacao, dm.tamanhoLiq),
                                                                       Somente_Numeros(cpf), chave.codigo, chave.unidade,
                                                                       chave.dtEmpenho, chave.dtLiquidacao}),
                    true);
}

} // namespace LQD_

namespace Escritores::CamposFonteLiquidacao {
// These functions are what the record 11 tables point to: each gives one field's text from the
// values passed in. Those that read `v.cds` take its current row, so the caller must place the
// dataset before formatting.
QString tipo(const TValoresFonteLiquidacao&) { return QStringLiteral("11"); }
QString codigo(const TValoresFonteLiquidacao& v) { return v.codigo; }
QString fonte(const TValoresFonteLiquidacao& v) { return LQD_::campo(v.cds, "CODFONTERECURSOS"); }
// The code is validated together with the row's funding source, so the result depends on both
// columns.
QString co(const TValoresFonteLiquidacao& v) { return v.dm.Validar_CO_Fonte(fonte(v), LQD_::campo(v.cds, "CODCO")); }
QString valor(const TValoresFonteLiquidacao& v) { return LQD_::valor(v.cds, "VLLIQUIDACAO"); }
// For the annulment tables: the queries of GeraAM_LQD_Ano select no VLANULADO column.
QString anulado(const TValoresFonteLiquidacao& v) { return CamposCds::positivo(v.cds, "VLANULADO"); }
} // namespace Escritores::CamposFonteLiquidacao

namespace Escritores::CamposFonteLiquidacao {
// Gives the same text as `codigo`. Whether that text is made of the keys is settled by the SQL
// that `codigoPorChave` chooses, so a table using this function needs that option set in its year.
QString codigoChave(const TValoresFonteLiquidacao& v) { return v.codigo; }
} // namespace Escritores::CamposFonteLiquidacao

namespace Escritores::CamposLiquidacao {
// The record 10 counterparts. Some values come ready from registro10, already padded or stripped
// to digits, while type, amount and the unit of the budget line are read from the current row of
// CdsAux.
QString tipo(const TValoresLiquidacao&) { return QStringLiteral("10"); }
QString codigo(const TValoresLiquidacao& v) { return v.codigo; }
QString codigoChave(const TValoresLiquidacao& v) { return v.codigo; }
QString orgao(const TValoresLiquidacao& v) { return v.dm.CodigoSicom; }
QString unidade(const TValoresLiquidacao& v) { return v.unidade; }
QString tpLiquidacao(const TValoresLiquidacao& v) { return LQD_::campo(v.dm.CdsAux, "TPLIQUIDACAO"); }
QString nroEmpenho(const TValoresLiquidacao& v) { return v.nroEmpenho; }
QString dtEmpenho(const TValoresLiquidacao& v) { return v.dtEmpenho; }
QString dtLiquidacao(const TValoresLiquidacao& v) { return v.dtLiquidacao; }
QString nroLiquidacao(const TValoresLiquidacao& v) { return v.nroLiquidacao; }
QString valor(const TValoresLiquidacao& v) { return LQD_::valor(v.dm.CdsAux, "VLLIQUIDACAO"); }
QString cpf(const TValoresLiquidacao& v) { return v.cpf; }
QString unidadeFicha(const TValoresLiquidacao& v) { return LQD_::campo(v.dm.CdsAux, "CODUNIDADEFICHA"); }
// Uses the commitment's own number for both types and pads it each time, unlike `nroEmpenho`,
// which for type 2 may carry the number from tce_restos without padding.
QString nroEmpenhoSuite(const TValoresLiquidacao& v)
{
    return Completa_Zeros(LQD_::campo(v.dm.CdsAux, "NRO_EMP_KWIM"), v.dm.tamanhoEmp);
}
} // namespace Escritores::CamposLiquidacao

const Escritores::TTabelaLiquidacao& Escritores::Registro10_LQD()
{
    using namespace CamposLiquidacao;
    // The position of each entry matters beyond the line's layout: Registro10_LQD_Chave replaces
    // the function at index 1 and Registro10_LQD_Ficha those at indexes 3 and 5. A field inserted
    // before them would make those replacements hit the wrong field.
    static const TTabelaLiquidacao t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
        {.nome = "codReduzido", .tipo = u"ST", .tamanho = 15, .valor = codigo},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = orgao},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = unidade},
        {.nome = "tpLiquidacao", .tipo = u"ST", .tamanho = 1, .valor = tpLiquidacao},
        {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = nroEmpenho},
        {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = dtEmpenho},
        {.nome = "dtLiquidacao", .tipo = u"ST", .tamanho = 8, .valor = dtLiquidacao},
        {.nome = "nroLiquidacao", .tipo = u"ST", .tamanho = 22, .valor = nroLiquidacao},
        {.nome = "vlLiquidado", .tipo = u"VL", .tamanho = 14, .valor = valor},
        {.nome = "cpfLiquidante", .tipo = u"ST", .tamanho = 11, .valor = cpf},
    };
    return t;
}

const Escritores::TTabelaLiquidacao& Escritores::Registro10_LQD_Ficha()
{
    static const TTabelaLiquidacao t = [] {
        // Starts from the table with the code by keys, so three fields differ from Registro10_LQD:
        // the code, the unit at index 3 and the commitment number at index 5. Types and widths are
        // unchanged.
        TTabelaLiquidacao r = Registro10_LQD_Chave();
        r[3].valor = CamposLiquidacao::unidadeFicha;
        r[5].valor = CamposLiquidacao::nroEmpenhoSuite;
        return r;
    }();
    return t;
}

const Escritores::TTabelaFonteLiquidacao& Escritores::Registro11_LQD()
{
    using namespace CamposFonteLiquidacao;
    // The funding source is 7 characters wide here and is followed by codCO; the layouts with a
    // source of 3 characters have no codCO.
    static const TTabelaFonteLiquidacao t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
        {.nome = "codReduzido", .tipo = u"ST", .tamanho = 15, .valor = codigo},
        {.nome = "codFonteRecursos", .tipo = u"ST", .tamanho = 7, .valor = fonte},
        {.nome = "codCO", .tipo = u"TF", .tamanho = 4, .valor = co},
        {.nome = "valorFonte", .tipo = u"VL", .tamanho = 14, .valor = valor},
    };
    return t;
}

const Escritores::TTabelaFonteLiquidacao& Escritores::Registro11_ALQ()
{
    using namespace CamposFonteLiquidacao;
    // Differs from the liquidation's table in the source's field type and in the amount, which is
    // the annulled one.
    static const TTabelaFonteLiquidacao t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
        {.nome = "codReduzido", .tipo = u"ST", .tamanho = 15, .valor = codigo},
        {.nome = "codFonteRecursos", .tipo = u"TF", .tamanho = 7, .valor = fonte},
        {.nome = "codCO", .tipo = u"TF", .tamanho = 4, .valor = co},
        {.nome = "valorAnuladoFonte", .tipo = u"VL", .tamanho = 14, .valor = anulado},
    };
    return t;
}

const Escritores::TTabelaLiquidacao& Escritores::Registro10_LQD_Chave()
{
    // The newer years' fields, the code by the liquidation's keys.
    static const TTabelaLiquidacao t = [] {
        // Works on a copy, so the shared static of Registro10_LQD keeps its own function for the
        // code.
        TTabelaLiquidacao r = Registro10_LQD();
        r[1].valor = CamposLiquidacao::codigoChave;
        return r;
    }();
    return t;
}

const Escritores::TTabelaFonteLiquidacao& Escritores::Registro11_LQD_Chave()
{
    using namespace CamposFonteLiquidacao;
    // The source field is 3 characters wide here, so four fields make up the line.
    static const TTabelaFonteLiquidacao t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
        {.nome = "codReduzido", .tipo = u"ST", .tamanho = 15, .valor = codigoChave},
        {.nome = "codFonteRecursos", .tipo = u"ST", .tamanho = 3, .valor = fonte},
        {.nome = "valorFonte", .tipo = u"VL", .tamanho = 14, .valor = valor},
    };
    return t;
}

const Escritores::TTabelaFonteLiquidacao& Escritores::Registro11_ALQ_Fonte3()
{
    using namespace CamposFonteLiquidacao;
    // The annulment's counterpart of the short layout, with the code taken through `codigo`.
    static const TTabelaFonteLiquidacao t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = tipo},
        {.nome = "codReduzido", .tipo = u"ST", .tamanho = 15, .valor = codigo},
        {.nome = "codFonteRecursos", .tipo = u"TF", .tamanho = 3, .valor = fonte},
        {.nome = "valorAnuladoFonte", .tipo = u"VL", .tamanho = 14, .valor = anulado},
    };
    return t;
}

std::vector<TTabelaRegistro> Escritores::Tabelas_Liquidacao(const TTabelaFonteLiquidacao& lqd,
                                                            const TTabelaFonteLiquidacao& alq,
                                                            const TTabelaLiquidacao& lqd10,
                                                            const TTabelaAnulacaoLiquidacao& alq10)
{
    // Record 12 is not among these because registro12 builds it field by field and there is no
    // table to describe.
    return {::Descrever(QStringLiteral("LQD"), QStringLiteral("10"), lqd10),
            ::Descrever(QStringLiteral("LQD"), QStringLiteral("11"), lqd),
            ::Descrever(QStringLiteral("ALQ"), QStringLiteral("10"), alq10),
            ::Descrever(QStringLiteral("ALQ"), QStringLiteral("11"), alq)};
}

QString Escritores::SQL_Liquidacao_Restos(const QString& alias)
{
    // COALESCE turns a null account into an empty text, so the test gives false rather than
    // unknown and can be combined with other conditions. An account such as 321110 matches; 3221
    // does not. The alias must be that of `desdis`.
    return QStringLiteral("COALESCE(") + alias + QStringLiteral(".balco, '') LIKE '3211%'");
}

QString Escritores::SQL_Ficha_Liquidacao(const TModuloGerador& dm, const QString& alias)
{
    // A profile's own condition replaces the whole rule and is returned as it stands, so `alias`
    // is not applied to it and it must fit the aliases of the query that receives it.
    if (!dm.perfil().fichasLiquidacao.isEmpty())
        return dm.perfil().fichasLiquidacao;
    const QString restos = SQL_Liquidacao_Restos(alias);
    const QString extra = alias + QStringLiteral(".extra");
    // The outer parentheses keep the OR from breaking the chain of ANDs it is joined to. A budget
    // line with extra 'N' passes; one with 'S' passes only when its account starts with 3211.
    return QStringLiteral("(") + extra + QStringLiteral(" = 'N' OR (") + extra + QStringLiteral(" = 'S' AND ")
           + restos + QStringLiteral("))");
}

QString Escritores::SQL_Unidade_Liquidacao()
{
    // For accounts 3211 the unit comes from tce_restos first, then from the unit's court code, and
    // last is composed from the earlier local code: "02010500" gives characters 3 and 4, a "0",
    // and characters 5 and 6, that is "01005". The other branch composes the same form from body
    // "01" and unit "05". The text relies on the aliases that SQL_Juncoes_Liquidacao sets up.
    return QStringLiteral("CASE WHEN ") + SQL_Liquidacao_Restos(QStringLiteral("dd"))
           // An empty unit court code is no code: the units' file registers that
           // unit under its body, "0" and unit, and so every file names it.
           + QStringLiteral(" THEN COALESCE(r.unidade_tce, NULLIF(TRIM(tud.codtce), ''), SUBSTRING(d.codlo_ant FROM 3 "
                            "FOR 2) || '0' "
                            "|| SUBSTRING(d.codlo_ant FROM 5 FOR 2)) "
                            "ELSE COALESCE(NULLIF(TRIM(tudd.codtce), ''), dd.orgao || '0' || dd.unidade) END");
}

QString Escritores::SQL_Unidade_Ficha_Liquidacao()
{
    // The same choice without the unit recorded in tce_restos, so for accounts 3211 it can differ
    // from SQL_Unidade_Liquidacao; for the others the two agree.
    return QStringLiteral("CASE WHEN ") + SQL_Liquidacao_Restos(QStringLiteral("dd"))
           + QStringLiteral(" THEN COALESCE(NULLIF(TRIM(tud.codtce), ''), SUBSTRING(d.codlo_ant FROM 3 FOR 2) || '0' "
                            "|| SUBSTRING(d.codlo_ant FROM 5 FOR 2)) "
                            "ELSE COALESCE(NULLIF(TRIM(tudd.codtce), ''), dd.orgao || '0' || dd.unidade) END");
}

QString Escritores::SQL_Juncoes_Liquidacao()
{
    // The caller must name the liquidation view `v`; d, dd, te, r, tud and tudd are then available
    // to the other SQL pieces here. The inner joins drop a liquidation without commitment, budget
    // line or entity, while the left ones keep it with nulls. Each left join is expected to match
    // at most one row, as a second match would repeat the liquidation and its amount.
    return QStringLiteral("JOIN despes d ON d.pkemp = v.pkemp "
                          "JOIN desdis dd ON dd.ficha = d.ficha "
                          "JOIN tabempresa te ON te.empresa = dd.empresa AND te.db = dd.db "
                          "LEFT JOIN tce_restos r ON r.nro_emp_kwim = d.nempg AND r.data_emp = d.datae")
           + TModuloGerador::SQL_Restos_Da_Base(QStringLiteral("r"), QStringLiteral("dd.db"))
           + QStringLiteral("LEFT JOIN tabunidade tud ON tud.codlo = d.codlo_ant AND tud.db = dd.db "
                            "LEFT JOIN tabunidade tudd ON tudd.codlo = dd.codlo AND tudd.db = dd.db ");
}

QString Escritores::SQL_Elemento_Competencia()
{
    // Each "_" stands for any one character: "3.1.90.91.00" gives '91' and "3.1.90.92.01" gives
    // '92'. "3.3.90.92.00" matches neither and, for want of an ELSE, gives null, which the query
    // of record 12 uses to leave rows out. The earlier classification counts only when the current
    // one is null.
    return QStringLiteral("CASE WHEN COALESCE(d.catec, d.catec_ant) LIKE '3.1.__.91%' THEN '91' "
                          "WHEN COALESCE(d.catec, d.catec_ant) LIKE '3.1.__.92%' THEN '92' END");
}

namespace LQD_ {

// Record 12: the current row of `cds`.
void registro12(TModuloGerador& dm, TClientDataSet& cds)
{
    // Only element 92 can lack these values in practice: its month and year come from the
    // commitment's `dt_apuracao`, while those of 91 come from the liquidation's date. A missing
    // value is logged and the line is written with the field blank.
    const QString mes = campo(cds, "MESCOMPETENCIA");
    const QString exercicio = campo(cds, "EXERCICIOCOMPETENCIA");
    if (campo(cds, "ELEMENTO").trimmed() == QLatin1String("92")
        && (mes.trimmed().isEmpty() || exercicio.trimmed().isEmpty()))
        dm.Gravar_Log({QStringLiteral("(12) MÊS/EXERCÍCIO DE COMPETÊNCIA DA DESPESA"),
                       QStringLiteral("NÃO INFORMADO. EMPENHO: ") + campo(cds, "NEMPG"),
                       QStringLiteral("OBRIGATÓRIO QUANDO ELEMENTO DA NATUREZA DA DESPESA FOR \"92\". INFORMAR EM "
                                      "CONTAS >> EMPENHO >> CAMPO DATA DE APURAÇÃO"),
                       false});
    // Each call adds its field to the end of `linha`, so the order of the calls is the layout of
    // the record. CODREDUZIDO2 repeats the code of the record 10 it belongs to.
    QString linha;
    Formata_Campo(linha, u"TF", 2, QStringLiteral("12"));
    Formata_Campo(linha, u"ST", 15, campo(cds, "CODREDUZIDO2"));
    Formata_Campo(linha, u"ST", 2, mes);
    Formata_Campo(linha, u"ST", 4, exercicio);
    Formata_Campo(linha, u"VL", 14, LQD_::valor(cds, "VLDESPEXERCANT"));
    dm.Gravar_Linha(linha, true);
}

} // namespace LQD_

void Escritores::Gravar_Competencia_Liquidacao(TModuloGerador& dm, TClientDataSet& cds, const QString& chave)
{
    // Walks the whole dataset from the start for one key and leaves it at the end, so a caller
    // must not rely on its position afterwards. GeraAM_LQD_Ano does the same job through an index
    // of rows instead.
    for (cds.First(); !cds.Eof(); cds.Next())
        if (LQD_::campo(cds, "CODREDUZIDO2") == chave)
            LQD_::registro12(dm, cds);
}

void Escritores::GeraAM_LQD(TModuloGerador& dm, bool pessoaFisica, const TTabelaFonteLiquidacao* registro11)
{
    // The options not named keep their defaults, and a null `registro11` ends up as
    // Registro11_LQD.
    GeraAM_LQD_Ano(dm, {.pessoaFisica = pessoaFisica, .registro11 = registro11});
}

void Escritores::GeraAM_LQD_Ano(TModuloGerador& dm, const TLiquidacoesAno& ano)
{
    const bool pessoaFisica = ano.pessoaFisica;
    // A null table in the year's options means the standard one. The references are used until the
    // last line, so a table passed in must live as long as the call.
    const TTabelaFonteLiquidacao& tabela11 = ano.registro11 ? *ano.registro11 : Registro11_LQD();
    const TTabelaLiquidacao& tabela10 = ano.registro10 ? *ano.registro10 : Registro10_LQD();
    using LQD_::campo;
    using LQD_::digitosData;
    if (!dm.Abrir_Arquivo())
        return;
    // Without the data module the parameter is empty, which registro10 treats like any value other
    // than "N".
    const QString respLiq = DM ? DM->RETORNA_PARAMETRO(QStringLiteral("CONTAS"), QStringLiteral("RESP_LIQ")) : QString();

    const TModuloGerador::TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};
    // Adds the month's limits to the entity. The register of authorisations is read with the
    // entity alone, since its periods are compared liquidation by liquidation.
    const TModuloGerador::TValores periodo = dm.Valores_No_Mes(entidade);

    // The persons responsible for the liquidations of a unit over a period.
    LQD_::TLiquidantes liquidantes;
    // The order by key is part of the result: it decides which CPF is first and which is last when
    // several periods cover the same date.
    dm.Abrir_Consulta(QStringLiteral("SELECT o.perinici, o.perfinal, o.codlo, o.cpf FROM ordenper o "
                                     "WHERE o.empresa = :EMPRESA AND o.tipo_operacao = '2' ")
                          + dm.SQL_Da_Base(QStringLiteral("o")) + QStringLiteral(" ORDER BY o.pk_ordenper"),
                      dm.CdsAux3, entidade);
    // Appending row by row keeps the query's order inside each unit's list.
    for (; !dm.CdsAux3.Eof(); dm.CdsAux3.Next()) {
        const QString codlo = campo(dm.CdsAux3, "CODLO");
        liquidantes[codlo].push_back({dm.CdsAux3.FieldByName(QStringLiteral("PERINICI")).AsDate(),
                                      dm.CdsAux3.FieldByName(QStringLiteral("PERFINAL")).AsDate(), codlo,
                                      campo(dm.CdsAux3, "CPF")});
    }
    dm.CdsAux3.Close();
    // The natural persons' tax numbers.
    QSet<QString> pessoasFisicas;
    // Read only when the year asks for the check; otherwise the set stays empty and registro10
    // receives a null pointer instead of it.
    if (pessoaFisica) {
        dm.Abrir_Consulta(QStringLiteral("SELECT f.insmf FROM desfor f WHERE f.codtip = '02' AND f.insmf IS NOT NULL ")
                              + dm.SQL_Da_Base(QStringLiteral("f")),
                          dm.CdsAux4);
        for (; !dm.CdsAux4.Eof(); dm.CdsAux4.Next())
            pessoasFisicas.insert(campo(dm.CdsAux4, "INSMF"));
        dm.CdsAux4.Close();
    }

    const QString restos = SQL_Liquidacao_Restos(QStringLiteral("dd"));
    // The liquidation's code: by its keys, or by its commitment's year and number.
    const QString codigo = ano.codigoPorChave
                               ? QStringLiteral("RIGHT('0000000' || v.pkemp, 7) || RIGHT('0000000' || v.numsub, 7)")
                               : QStringLiteral("SUBSTRING(CAST(EXTRACT(YEAR FROM d.datae) AS VARCHAR(4)) FROM 3 FOR 2) "
                                                "|| RIGHT('0000000' || d.nempg, 7) || RIGHT('00000' || v.numsub, 5)");
    // These 14 columns serve both records 10 and 11, so the texts that join the two are made by
    // the same expressions. For year 2021, commitment 1234, key 5678 and sub-number 2, the code
    // above is "00056780000002" by keys and "21000123400002" otherwise, 14 characters either way.
    // GROUP BY lists the columns by position, so a column added or removed here changes that list,
    // and one moved may change ORDER BY 9, 8.
    const QString colunas = QStringLiteral("'10' AS tiporegistro, ") + codigo
                            + QStringLiteral(" AS codreduzido, te.codaudesp AS codigoorgao, ")
        + SQL_Unidade_Liquidacao() + QStringLiteral(" AS codunidade, CASE WHEN ") + restos
        + QStringLiteral(" THEN d.codlo_ant ELSE dd.codlo END AS codunidadecompleto, CASE WHEN ") + restos
        + QStringLiteral(" THEN 2 ELSE 1 END AS tpliquidacao, "
                         "CAST(COALESCE(r.nro_emp_tce, d.nempg) AS VARCHAR(22)) AS nroempenho, "
                         "d.nempg AS nro_emp_kwim, d.datae AS dtempenho, v.datae AS dtliquidacao, "
                         "COALESCE(v.liqseq_ordcronol, v.numsub) AS nroliquidacao, "
                         "rp.autorizador_nome, rp.cpf AS cpfliquidante, ")
        + SQL_Unidade_Ficha_Liquidacao() + QStringLiteral(" AS codunidadeficha");
    // Rows with an amount of zero or less are left out. The condition is shared by records 10 and
    // 11, so the funding sources are drawn from the same rows that the liquidation's total adds
    // up.
    const QString origem =
        QStringLiteral(" FROM viewliq v ") + SQL_Juncoes_Liquidacao()
        + QStringLiteral("LEFT JOIN ordenper rp ON rp.codper = v.codper AND rp.db = dd.db "
                       "WHERE v.vadem > 0 AND ")
        + dm.SQL_No_Mes(QStringLiteral("v.datae")) + QStringLiteral(" AND ")
        + SQL_Ficha_Liquidacao(dm, QStringLiteral("dd")) + QStringLiteral(" AND dd.empresa = :EMPRESA ")
        + dm.SQL_Da_Base(QStringLiteral("dd"));

    // Record 10: one row per liquidation, its rows added up.
    const QString liquidacoes = QStringLiteral("SELECT ") + colunas + QStringLiteral(", SUM(v.vadem) AS vlliquidacao")
                                + origem + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14");
    // By number, the text is cast to an integer so that 9 comes before 10, which requires numeric
    // texts; a blank number falls back to the commitment's own. The grouped query is wrapped so
    // that the order can use its column names. Otherwise the order is commitment date and then
    // number, columns 9 and 8.
    dm.Abrir_Consulta(ano.ordemPorNumero
                          ? QStringLiteral("SELECT * FROM (") + liquidacoes
                                + QStringLiteral(") ORDER BY CAST(COALESCE(NULLIF(TRIM(nroempenho), ''), nro_emp_kwim) "
                                                 "AS INTEGER), nroliquidacao, codreduzido")
                          : liquidacoes + QStringLiteral(" ORDER BY 9, 8"),
                      dm.CdsAux, periodo);
    // Record 11: each liquidation row with its funding source.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + colunas + QStringLiteral(", CASE WHEN ") + restos + QStringLiteral(" THEN ")
                          + dm.SQL_Fonte_Recurso(QStringLiteral("d"), true) + QStringLiteral(" ELSE ")
                          + dm.SQL_Fonte_Recurso(QStringLiteral("dd"), false)
                          + QStringLiteral(" END AS codfonterecursos, CASE WHEN ") + restos
                          + QStringLiteral(" THEN d.fonro ELSE dd.fonro END AS codco, v.vadem AS vlliquidacao, "
                                           "d.fonte_tce_ant AS fonteant") + origem
                          + QStringLiteral(" ORDER BY CAST(COALESCE(NULLIF(r.nro_emp_tce, ''), d.nempg) AS INTEGER), "
                                           "COALESCE(v.liqseq_ordcronol, v.numsub)"),
                      dm.CdsAux5, periodo);
    // Record 12: personnel expenses of elements 91 and 92.
    const QString elemento = SQL_Elemento_Competencia();
    // CODREDUZIDO2 uses the same expression as the code of record 10, which is what links the two.
    // Element 91 takes the month and year of the liquidation and 92 those of `dt_apuracao`: a 92
    // ascertained on 15 March 2019 gives "03" and "2019". The amounts are added up per commitment,
    // element, code and competence, and budget lines with extra other than 'N' are left out.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT tiporegistro, nempg, elemento, codreduzido2, mescompetencia, exerciciocompetencia, "
                       "SUM(vadem) AS vldespexercant FROM (SELECT '12' AS tiporegistro, d.nempg, ")
            + elemento
            + QStringLiteral(" AS elemento, ") + codigo + QStringLiteral(" AS codreduzido2, CASE ")
            + elemento
            + QStringLiteral(" WHEN '91' THEN LPAD(CAST(EXTRACT(MONTH FROM v.datae) AS VARCHAR(2)), 2, '0') "
                             "ELSE LPAD(CAST(EXTRACT(MONTH FROM d.dt_apuracao) AS VARCHAR(2)), 2, '0') END AS mescompetencia, CASE ")
            + elemento
            + QStringLiteral(" WHEN '91' THEN CAST(EXTRACT(YEAR FROM v.datae) AS VARCHAR(4)) "
                             "ELSE CAST(EXTRACT(YEAR FROM d.dt_apuracao) AS VARCHAR(4)) END AS exerciciocompetencia, "
                             "v.vadem FROM viewliq v "
                             "JOIN despes d ON d.pkemp = v.pkemp "
                             "JOIN desdis dd ON dd.ficha = d.ficha "
                             "WHERE v.vadem > 0 AND ")
            + dm.SQL_No_Mes(QStringLiteral("v.datae"))
            + QStringLiteral(" AND dd.empresa = :EMPRESA AND dd.extra = 'N' ")
            + dm.SQL_Da_Base(QStringLiteral("dd"))
            // The element is tested where the commitment is read too, so that
            // the month's other rows are not joined to their budget lines.
            + QStringLiteral(" AND ") + elemento
            + QStringLiteral(" IS NOT NULL) WHERE elemento IS NOT NULL GROUP BY 1, 2, 3, 4, 5, 6"),
        dm.CdsAux2, periodo);

    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    // A month without liquidations still sends its empty-file record.
    if (dm.CdsAux.Eof())
        dm.Gravar_Arquivo_Vazio();
    // Records 11 by liquidation.
    using CamposCds::TLinhasPorChave;
    // Records 12 by liquidation, in their order.
    const TLinhasPorChave competencias(dm.CdsAux2, [&dm] { return campo(dm.CdsAux2, "CODREDUZIDO2"); });
    // Rows are indexed once by five values, so the whole set is not searched again for each
    // liquidation. The order of the five must be the same as in the lookup inside the loop, and
    // the dates go as digits on both sides. The rows are not added up: a liquidation of two rows
    // brings two records 11.
    const TLinhasPorChave fontes(dm.CdsAux5, [&dm] {
        return TLinhasPorChave::chave({campo(dm.CdsAux5, "CODREDUZIDO"), campo(dm.CdsAux5, "CODUNIDADE"),
                                       campo(dm.CdsAux5, "NROEMPENHO"), digitosData(dm.CdsAux5, "DTEMPENHO"),
                                       digitosData(dm.CdsAux5, "DTLIQUIDACAO")});
    });
    // The line being written, its room kept from record to record.
    QString linhaGravada;
    // CdsAux moves on only through Proximo_Registro at the end of the body, after the records that
    // depend on the current row are written.
    while (!dm.CdsAux.Eof()) {
        // The values are matched to Chave by position, so they must follow the order in which its
        // members are declared.
        const LQD_::Chave chave{campo(dm.CdsAux, "CODREDUZIDO"), campo(dm.CdsAux, "CODUNIDADE"),
                                campo(dm.CdsAux, "NROEMPENHO"), digitosData(dm.CdsAux, "DTEMPENHO"),
                                digitosData(dm.CdsAux, "DTLIQUIDACAO")};
        LQD_::registro10(dm, liquidantes, respLiq, pessoaFisica ? &pessoasFisicas : nullptr, ano, tabela10, chave);
        for (const int linha : fontes.linhas(TLinhasPorChave::chave(
                 {chave.codigo, chave.unidade, chave.nroEmpenho, chave.dtEmpenho, chave.dtLiquidacao}))) {
            // The field functions read the current row of CdsAux5, so it has to be placed before
            // the record is formatted.
            dm.CdsAux5.setRecNo(linha);
            // Emptied before each record, so that nothing of the previous line remains in it.
            linhaGravada.resize(0);
            Formata_Registro(linhaGravada, tabela11, TValoresFonteLiquidacao{dm, dm.CdsAux5, chave.codigo});
            dm.Gravar_Linha(linhaGravada, true);
        }
        // The code alone is enough here, as that is the key the records 12 were indexed by. A
        // liquidation of another element finds no rows and writes none.
        for (const int linha : competencias.linhas(chave.codigo)) {
            dm.CdsAux2.setRecNo(linha);
            LQD_::registro12(dm, dm.CdsAux2);
        }
        dm.Proximo_Registro();
    }
    dm.CdsAux2.Close();
    dm.CdsAux5.Close();
    dm.Limpar_Filtros();
    dm.Fechar_Arquivo();
}

namespace LQD_ {
const Escritores::TLiquidacoesAno& primeiroLiquidante()
{
    // The options depend on one another: both tables take the code through `codigoChave`, so
    // `codigoPorChave` has to be on. The function takes the earliest registered authorisation, and
    // first() is valid because registro10 calls it with at least one CPF.
    static const Escritores::TLiquidacoesAno a{.pessoaFisica = true,
                                               .registro10 = &Escritores::Registro10_LQD_Ficha(),
                                               .registro11 = &Escritores::Registro11_LQD_Chave(),
                                               .codigoPorChave = true,
                                               .ordemPorNumero = true,
                                               .liquidante = [](const QStringList& cpfs) { return cpfs.first(); }};
    return a;
}
} // namespace LQD_

void Escritores::GeraAM_LQD_Primeiro_Liquidante(TModuloGerador& dm)
{
    GeraAM_LQD_Ano(dm, LQD_::primeiroLiquidante());
}

std::vector<TRegraLida> Escritores::Regras_LQD(const TLiquidacoesAno& ano)
{
    // Reports the three on/off options; the year's tables are described separately and its
    // functions are not reported.
    const QString p = QStringLiteral("arquivos/AM/LQD/LQD.h TLiquidacoesAno");
    return {Regra_Valor(p, "pessoaFisica", ano.pessoaFisica), Regra_Valor(p, "codigoPorChave", ano.codigoPorChave),
            Regra_Valor(p, "ordemPorNumero", ano.ordemPorNumero)};
}

std::vector<TRegraLida> Escritores::Regras_LQD(bool pessoaFisica)
{
    // Describes a year that sets just this option, the others being at their defaults, in line
    // with what the short form of GeraAM_LQD runs with.
    return Regras_LQD(TLiquidacoesAno{.pessoaFisica = pessoaFisica});
}

// Reads the same options object that the writer uses, so the description follows any change made
// to it.
std::vector<TRegraLida> Escritores::Regras_LQD_Primeiro_Liquidante() { return Regras_LQD(LQD_::primeiroLiquidante()); }

std::vector<TTabelaRegistro> Escritores::Tabelas_LQD_Primeiro_Liquidante()
{
    // The two tables are named again here rather than taken from primeiroLiquidante, so a change
    // of table there has to be repeated in this list.
    return {::Descrever(QStringLiteral("LQD"), QStringLiteral("10"), Registro10_LQD_Ficha()),
            ::Descrever(QStringLiteral("LQD"), QStringLiteral("11"), Registro11_LQD_Chave())};
}
