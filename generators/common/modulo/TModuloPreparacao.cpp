/*
 * Brings the database into the state the packages expect, by inserting missing certificate kinds,
 * repairing one client's data and telling apart items with equal descriptions. Preparar_Base opens
 * a TPreparacaoInteira first, runs the steps in order and calls Gravar at the end; leaving earlier
 * rolls everything back through the destructor. A non-null m_conexao means that the object owns an
 * open transaction. The steps share sqlBusca for their reads, so each one closes it before setting
 * its own query, and they write through Executar_SQL. They run before every run, so a step has to
 * bear being repeated on data it has already changed.
 */
#include "generators/common/modulo/TModuloPreparacao.h"

#include "core/Configuracao.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/ini/TIniFile.h"

#include <algorithm>
#include <iterator>
#include <utility>

void TModuloPreparacao::Preparar_Base()
{
    // Declared before the steps so that an exception leaving any of them passes through its
    // destructor, which rolls back.
    TPreparacaoInteira inteira;
    Preparar_Base_Certidoes();
    Preparar_Base_Entidade();
    if (perfil().descricoesItensUnicas)
        Preparar_Base_Descricoes_Itens();
    // Without this call the destructor would undo every step.
    inteira.Gravar();
    CdsAux.Close();
}

TModuloPreparacao::TPreparacaoInteira::TPreparacaoInteira()
{
    // Without a data module m_conexao stays null, and both Gravar and the destructor then do
    // nothing.
    if (!DM)
        return;
    try {
        TFDConnection& c = DM->Conexao;
        if (!c.Connected())
            c.Open();
        // A transaction already open belongs to whoever started it: the steps run inside it, and
        // this object neither commits nor rolls it back.
        if (c.InTransaction())
            return;
        c.StartTransaction();
        // Set only after StartTransaction has succeeded, so a failed start leaves nothing to roll
        // back.
        m_conexao = &c;
    } catch (...) {
        // The preparation's own first query reports it.
    }
}

TModuloPreparacao::TPreparacaoInteira::~TPreparacaoInteira()
{
    if (!m_conexao)
        return;
    // The destructor may run while another exception is unwinding; one escaping from here would
    // end the program.
    try {
        m_conexao->Rollback();
    } catch (...) {
    }
}

void TModuloPreparacao::TPreparacaoInteira::Gravar()
{
    if (!m_conexao)
        return;
    // The pointer is cleared before the commit, so the destructor does not touch the transaction
    // again, whether the commit succeeds or fails.
    TFDConnection* c = std::exchange(m_conexao, nullptr);
    try {
        c->Commit();
    } catch (...) {
        // The failed commit is undone here because the destructor no longer knows the connection.
        // Neither exception reaches the caller.
        try {
            c->Rollback();
        } catch (...) {
        }
    }
}

void TModuloPreparacao::Preparar_Base_Certidoes()
{
    // Each pair is the mark sought and the description inserted when no row has it. The
    // description must contain its own mark, in the same case, or every run would insert it again.
    static const char* const marcas[][2] = {
        {"(CNDT)", "CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS (CNDT)"},
        {"(CVM)", "COMISSÃO DE VALORES MOBILIÁRIOS (CVM)"},
        {"(INSS)", "CERTIDÃO DE REGULARIDADE DO INSS (INSS)"},
        {"(FGTS)", "CERTIDÃO DE REGULARIDADE DO FGTS (FGTS)"},
    };
    // The marks are looked for here rather than by CONTAINING: each search
    // by CONTAINING makes the engine load and unload its character-set
    // library, about a millisecond every time, on every package. The register
    // holds a few dozen descriptions and the marks are plain ASCII, which
    // CONTAINING compares regardless of case and LIKE in their own.
    bool existe[std::size(marcas)] = {};
    const Qt::CaseSensitivity caixa = perfil().certidoesMarcaComCaixa ? Qt::CaseSensitive : Qt::CaseInsensitive;
    sqlBusca.Close();
    sqlBusca.setSQL(QStringLiteral("SELECT DESCR FROM DesForCrc_Padrao WHERE DESCR IS NOT NULL"));
    sqlBusca.Open();
    for (; !sqlBusca.Eof(); sqlBusca.Next()) {
        const QString descricao = sqlBusca.FieldByName(QStringLiteral("DESCR")).AsString();
        // A mark once found stays found, and one description may satisfy several marks.
        for (size_t i = 0; i < std::size(marcas); ++i)
            existe[i] = existe[i] || descricao.contains(QLatin1String(marcas[i][0]), caixa);
    }
    sqlBusca.Close();
    // The insertions run one at a time, so each sees the code of the one before: with 12 as the
    // highest code, two missing kinds get 13 and 14. On an empty table MAX is null and COALESCE
    // makes the first code 1.
    for (size_t i = 0; i < std::size(marcas); ++i)
        if (!existe[i])
            Executar_SQL(QStringLiteral("INSERT INTO DesForCrc_Padrao (Codigo, Descr) "
                                        "SELECT COALESCE(MAX(CODIGO), 0) + 1, :DESCR FROM DesForCrc_Padrao"),
                         {{QStringLiteral("DESCR"), Variant(QString::fromUtf8(marcas[i][1]))}});
}

void TModuloPreparacao::Preparar_Base_Entidade()
{
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    const QString cnpj = ini.ReadString(QStringLiteral("GERADOR"), QStringLiteral("CNPJ_Reparos"), QString()).trimmed();
    // Without a configured number no repair runs and the database is not even asked.
    if (cnpj.isEmpty())
        return;
    try {
        sqlBusca.Close();
        // The number is compared as text, so the INI must write it just as CADCLI.CGC does,
        // punctuation included.
        sqlBusca.setSQL(QStringLiteral("SELECT COUNT(*) AS QTD FROM CADCLI WHERE EST = 'MG' AND CGC = :CGC"));
        sqlBusca.ParamByName(QStringLiteral("CGC")).setValue(Variant(cnpj));
        sqlBusca.Open();
        const bool daEntidade = sqlBusca.FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
        sqlBusca.Close();
        if (!daEntidade)
            return;
    } catch (...) {
        // A lookup that fails counts as another client's base: the repairs are skipped rather than
        // risked on the wrong data.
        return;
    }
    // The table is rebuilt only while no EXTRA row has a COD_TIPOEXTRA; from the first one on, the
    // codes in use must keep their meaning. Until then each run deletes and inserts the same 16
    // rows. As one block, the deletion and the insertions succeed or fail together.
    Executar_SQL(QStringLiteral(
        "EXECUTE BLOCK AS BEGIN "
        "IF (NOT EXISTS(SELECT 1 FROM EXTRA WHERE COD_TIPOEXTRA IS NOT NULL)) THEN BEGIN "
        "DELETE FROM TIPO_EXTRA; "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (1, 1, 1, 'INSS'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (2, 1, 2, 'RPPS'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (3, 1, 3, 'IRRF'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (4, 1, 4, 'ISSQN'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (5, 2, 1, 'ARO'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (6, 3, 1, 'Salário-família'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (7, 3, 2, 'Salário-maternidade'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (8, 3, 3, "
        "'Outros benefícios com mais de um favorecido'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (9, 4, 1, 'Repasse à Câmara'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (10, 4, 2, "
        "'Devolução de numerário para a prefeitura'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (11, 4, 3, "
        "'Aporte de Recursos para Cobertura de Insuficiência Financeira para o RPPS'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (12, 4, 4, "
        "'Aporte de Recursos para Formação de Reserva Financeira para o RPPS'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (13, 4, 5, "
        "'Outros Aportes Financeiros para o RPPS'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (14, 4, 6, "
        "'Aporte de Recursos para Cobertura de Déficit Financeiro para o RPPS'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (15, 4, 7, "
        "'Aporte de Recursos para Cobertura ou Amortização de Déficit Atuarial para o RPPS'); "
        "INSERT INTO TIPO_EXTRA (CODIGO, CODTIPO, CODSUBTIPO, DESCR_SUBTIPO) VALUES (16, 4, 8, "
        "'Outros Aportes Previdenciários para o RPPS'); "
        "END END"));
    // Puts the points into a code stored without them: '0412200052010' becomes
    // '04.122.0005.2010.0000'. A point in the third position marks a code already converted, so a
    // second run does not cut it again.
    Executar_SQL(QStringLiteral(
        "UPDATE DESPES SET CFPRO_ANT = SUBSTRING(CFPRO_ANT FROM 1 FOR 2) || '.' || SUBSTRING(CFPRO_ANT FROM 3 FOR 3) "
        "|| '.' || SUBSTRING(CFPRO_ANT FROM 6 FOR 4) || '.' || SUBSTRING(CFPRO_ANT FROM 10 FOR 4) || '.0000' "
        "WHERE ANO_RESTO IS NOT NULL AND CFPRO_ANT IS NOT NULL AND CFPRO_ANT <> '' "
        "AND SUBSTRING(CFPRO_ANT FROM 3 FOR 1) <> '.'"));
    // The same for the category: '33903000' becomes '3.3.90.30.00', and here the point in the
    // second position shows that it is done.
    Executar_SQL(QStringLiteral(
        "UPDATE DESPES SET CATEC_ANT = SUBSTRING(CATEC_ANT FROM 1 FOR 1) || '.' || SUBSTRING(CATEC_ANT FROM 2 FOR 1) "
        "|| '.' || SUBSTRING(CATEC_ANT FROM 3 FOR 2) || '.' || SUBSTRING(CATEC_ANT FROM 5 FOR 2) || '.' "
        "|| SUBSTRING(CATEC_ANT FROM 7 FOR 2) "
        "WHERE ANO_RESTO IS NOT NULL AND CATEC_ANT IS NOT NULL AND CATEC_ANT <> '' "
        "AND SUBSTRING(CATEC_ANT FROM 2 FOR 1) <> '.'"));
    Executar_SQL(QStringLiteral("UPDATE DESCON SET CONTAC = CONTA WHERE EMPRESA = '2' AND CONTAC IS NULL"));
    Executar_SQL(QStringLiteral("UPDATE DESCON SET FONGRUPO = '1' WHERE EMPRESA = '2' AND FONGRUPO = '01'"));
    // Null needs its own statement, since the comparison with '01' above never matches it.
    Executar_SQL(QStringLiteral("UPDATE DESCON SET FONGRUPO = '1' WHERE EMPRESA = '2' AND FONGRUPO IS NULL"));
    Executar_SQL(QStringLiteral("UPDATE DESCON SET FONCODIGO = '00' WHERE EMPRESA = '2' AND FONCODIGO IS NULL"));
    Executar_SQL(QStringLiteral(
        "UPDATE DESDIS SET FONCODIGO = '00' WHERE FICHA IN (SELECT D.FICHA FROM DESDIS D WHERE D.EMPRESA = '2' "
        "AND D.FONGRUPO = '1' AND D.FONCODIGO IS NULL)"));
    Executar_SQL(QStringLiteral(
        "UPDATE RECDIS SET FONCODIGO = '00' WHERE FICHA IN (SELECT R.FICHA FROM RECDIS R WHERE R.EMPRESA = '2' "
        "AND R.FONGRUPO = '1' AND R.FONCODIGO IS NULL)"));
    Executar_SQL(QStringLiteral(
        "UPDATE RATEIO_PAGAMENTO SET TIPODOCFINAN = '99' WHERE EMPRESA = '2' AND TIPODOCFINAN IS NULL"));
    // The new date lies outside the range sought, so a repeated run finds no rows left to move.
    Executar_SQL(QStringLiteral(
        "UPDATE DESFOR SET DT_INSERIR = '2014-01-01' WHERE DT_INSERIR BETWEEN '2014-05-01' AND '2014-05-31'"));
}

void TModuloPreparacao::Preparar_Base_Descricoes_Itens()
{
    // The keys first: the statement that renames must not see its own renames.
    std::vector<std::pair<QString, qint64>> itens;
    sqlBusca.Close();
    // The descriptions (their first 250 characters) that two items of one
    // unit share, found in one grouping: a search of the others per item
    // takes seconds on a city hall's thousands of products.
    const QString mesmaUnidade = perfil().descricoesItensSemUnidade ? QStringLiteral("G.UNID1 IS NOT DISTINCT FROM E.UNID1")
                                                                     : QStringLiteral("G.UNID1 = E.UNID1");
    // The grouping puts items without a unit in one group, but the join decides whether they
    // count: "=" is never true for null and drops them, while IS NOT DISTINCT FROM lets them find
    // their group.
    sqlBusca.setSQL(QStringLiteral(
        "SELECT E.CADPRO, E.DB FROM CADEST E JOIN (SELECT SUBSTRING(O.DISC1 FROM 1 FOR 250) AS DESCRICAO, O.UNID1 "
        "FROM CADEST O WHERE O.DISC1 IS NOT NULL GROUP BY 1, 2 HAVING COUNT(*) > 1) G "
        "ON G.DESCRICAO = SUBSTRING(E.DISC1 FROM 1 FOR 250) AND ") + mesmaUnidade
                    + QStringLiteral(" WHERE E.DISC1 IS NOT NULL ORDER BY E.CADPRO, E.DB"));
    sqlBusca.Open();
    for (; !sqlBusca.Eof(); sqlBusca.Next())
        itens.emplace_back(sqlBusca.FieldByName(QStringLiteral("CADPRO")).AsString(),
                           sqlBusca.FieldByName(QStringLiteral("DB")).AsInteger());
    sqlBusca.Close();
    // Every item of a group gets its code, the first one too: two 'PARAFUSO' coded 001 and 002
    // become 'PARAFUSO - 001' and 'PARAFUSO - 002'. Texts of 250 characters or more still agree in
    // that part and come back in the next run; cutting before appending replaces the old suffix
    // instead of adding a second one.
    for (const auto& [cadpro, db] : itens)
        Executar_SQL(QStringLiteral("UPDATE CADEST SET DISC1 = SUBSTRING(DISC1 FROM 1 FOR 250) || ' - ' || CADPRO "
                                    "WHERE CADPRO = :CADPRO AND DB = :BASE"),
                     {{QStringLiteral("CADPRO"), Variant(cadpro)}, {QStringLiteral("BASE"), Variant(db)}});
}
