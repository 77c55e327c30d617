/*
 * Generates, lists, deletes and imports the numbered rows that record which persons and items
 * entered the basic registration. GerarSequencia inserts one batch under one number, choosing the
 * persons and items that no row of the year covers yet. Visualizar fills cds_GAVRO_cadbas with the
 * item rows, after a generation when the month is 99, and the import calls it to open the dataset
 * it appends to. The previous year's connection stays in FConexaoExercAnt only while a count or an
 * import runs.
 */
#include "registrations/TdmItens.h"

#include "core/FuncoesMensagens.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "log/TLogDB.h"
#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"
#include "registrations/GravacaoCadastro.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace TdmItens_Sequencia_ {

const QString kTabDef = QStringLiteral("Atualizar as Definições de Tabela (TABDEF)");
const QString kTabela = QStringLiteral("GAVRO_CADBASREMESSA");

// The inner join leaves out person rows, which have no FK_CADEST. "WHERE 1 = 1" lets every filter
// be added with AND, whichever comes first.
const QString kListagem = QStringLiteral(
    "SELECT R.PK_GAVRO_CADBASREMESSA, R.DB, R.ANO, R.MES, R.DTCAD, R.DTALT, R.DTTCE, R.CADPRO, E.DISC1, "
    "R.SEQUENCIA, R.OBS, E.CADPROTCE, E.CODIGO_SINAPI, E.CODIGO_SICRO, R.CODIF, R.FK_DESFOR, R.FK_CADEST "
    "FROM GAVRO_CADBASREMESSA R JOIN CADEST E ON E.PK_CADEST = R.FK_CADEST WHERE 1 = 1 ");

// The last change of a person or item, as a date; a row of the year dated on
// or after it means it was sent since. With neither date any row of the year
// does: such a record enters once, not every time.
QString enviadoDesde(const QString& chave, const QString& alteracao)
{
    // For an item changed on 10 March, a row dated 5 March does not count and the item enters
    // again, while a row dated 10 March or later keeps it out. The cast drops the time of day;
    // without it a change at 15:00 would be later than a row of the same day.
    return QStringLiteral("EXISTS (SELECT 1 FROM GAVRO_CADBASREMESSA R WHERE R.%1 AND R.ANO = :ANO "
                          "AND (%2 IS NULL OR R.DTTCE >= CAST(%2 AS DATE)))")
        .arg(chave, alteracao);
}

// Both halves of the UNION must give their columns in the order of colunas. Each half fills the
// other's link columns with NULL, cast so that the types agree.
QString insercao(TdmItens::TRegraPessoas regra)
{
    const QString colunas = QStringLiteral(
        "INSERT INTO GAVRO_CADBASREMESSA (PK_GAVRO_CADBASREMESSA, DB, ANO, MES, DTCAD, DTALT, DTTCE, SEQUENCIA, "
        "CODIF, FK_DESFOR, CADPRO, FK_CADEST) ");
    // The year is the exercise passed in, while the month is today's on the database server.
    const QString comuns = QStringLiteral("-1, -1, CAST(:ANO AS INTEGER), EXTRACT(MONTH FROM CURRENT_DATE), ");
    // A null or empty BLOQ_OPCAO is read as 'S', so only an explicit 'B' keeps a person out.
    // Compared bare, a null would make the condition unknown and drop the person.
    const QString candidatos = QStringLiteral(
        "FROM DESFOR F WHERE (F.CODTIP IN ('01', '02') OR (F.CODTIP = '03' AND F.ESTRANGEIRO = 'S')) "
        "AND COALESCE(NULLIF(F.BLOQ_OPCAO, ''), 'S') <> 'B' ");
    // A person never changed is judged by the registration date instead.
    const QString alteracaoPessoa = QStringLiteral("COALESCE(F.DT_ALTERAR, F.DTCAD)");
    QString pessoas;
    if (regra == TdmItens::TRegraPessoas::PorAlteracao) {
        pessoas = QStringLiteral("SELECT ") + comuns
                  + QStringLiteral("F.DTCAD, F.DT_ALTERAR, CURRENT_DATE, CAST(:N AS INTEGER), F.CODIF, F.PK_DESFOR, "
                                   "CAST(NULL AS VARCHAR(20)), CAST(NULL AS INTEGER) ")
                  + candidatos + QStringLiteral("AND NOT ")
                  + enviadoDesde(QStringLiteral("FK_DESFOR = F.PK_DESFOR"), alteracaoPessoa);
    } else {
        // Types 01 and 02 are kept out by any row of the year: a person sent in March and changed
        // in June stays out here but enters again under PorAlteracao. Type 03 follows the change
        // rule in both. The CASE looks at rows of every year, so it withholds the change date only
        // from a person who has no row at all.
        pessoas =
            QStringLiteral("SELECT ") + comuns
            + QStringLiteral("F.DTCAD, CASE WHEN EXISTS (SELECT 1 FROM GAVRO_CADBASREMESSA R0 WHERE R0.FK_DESFOR = "
                             "F.PK_DESFOR) THEN F.DT_ALTERAR END, CURRENT_DATE, CAST(:N AS INTEGER), F.CODIF, "
                             "F.PK_DESFOR, CAST(NULL AS VARCHAR(20)), CAST(NULL AS INTEGER) ")
            + candidatos
            + QStringLiteral("AND ((F.CODTIP IN ('01', '02') AND NOT EXISTS (SELECT 1 FROM GAVRO_CADBASREMESSA R "
                             "WHERE R.FK_DESFOR = F.PK_DESFOR AND R.ANO = :ANO)) OR (F.CODTIP = '03' AND NOT ")
            + enviadoDesde(QStringLiteral("FK_DESFOR = F.PK_DESFOR"), alteracaoPessoa) + QStringLiteral("))");
    }
    // The items are added under either rule, so a generation asked for by the persons window
    // numbers the waiting items too.
    const QString itens =
        QStringLiteral("SELECT ") + comuns
        + QStringLiteral("CAST(E.DTAINSERE AS DATE), CAST(E.DTAALT AS DATE), CURRENT_DATE, CAST(:N AS INTEGER), "
                         "CAST(NULL AS INTEGER), CAST(NULL AS INTEGER), E.CADPRO, E.PK_CADEST "
                         "FROM CADEST E WHERE E.DISC1 IS NOT NULL AND NOT ")
        + enviadoDesde(QStringLiteral("FK_CADEST = E.PK_CADEST"), QStringLiteral("COALESCE(E.DTAALT, E.DTAINSERE)"));
    return colunas + pessoas + QStringLiteral(" UNION ALL ") + itens;
}

// GerarSequencia sends 'N' before its work and 'S' on both its normal and its failing way out, so
// that logging does not stay off for the rest of the session.
void contexto(TFDConnection& c, const char* valor)
{
    c.ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', :VALOR)"), {QString::fromLatin1(valor)});
}

QString aspas(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// The client's DB number for an audit entry, or -1 when no client record is loaded.
int dbDaSessao() { return DM && DM->CadCli ? DM->CadCli->DB() : -1; }

// Disconnects and frees the previous year's connection, also on a failure.
struct FechaConexao {
    // A reference to the module's own pointer: leaving the scope also sets the member to null, so
    // no closed connection remains in it.
    std::unique_ptr<TFDConnection>& c;
    ~FechaConexao()
    {
        if (!c)
            return;
        try {
            c->Close();
        } catch (const std::exception&) {
            // Nothing of it is needed any more.
        }
        c.reset();
    }
};

} // namespace TdmItens_Sequencia_

QString TdmItens::SequenciaEmUso()
{
    return QStringLiteral("Outra estação está gerando a próxima sequência do Cadastro Básico neste momento.")
           + Quebra_Linha() + QStringLiteral("Aguarde o término e tente novamente.");
}

// The order matters: log off, take the lock row, remove unnumbered rows, read the next number,
// insert, commit, log on. With 7 as the highest number the batch gets 8; an empty table starts at
// 1. When nothing qualifies the result is 0, and the next run works out 8 again.
int TdmItens::GerarSequencia(TFDConnection& conexao, int exercicio, TRegraPessoas regra)
{
    using namespace TdmItens_Sequencia_;
    contexto(conexao, "N");
    // Inside a caller's transaction the lock and the new rows last until the caller ends it, and a
    // failure is left for the caller to roll back.
    const bool propria = !conexao.InTransaction();
    int numero = 0;
    try {
        if (propria)
            conexao.StartTransaction();
        // The generations of all workstations take turns on this row: the
        // number read below and the rows inserted belong to one of them.
        try {
            // Writing the row holds it until the transaction ends. A second workstation meets a
            // lock conflict, or a duplicate key when both create the row for the first time;
            // either one is reported as a generation in progress.
            conexao.ExecSQL(QStringLiteral("UPDATE OR INSERT INTO GAVRO_CADBASREMESSA_TRAVA (ID, GERACAO) "
                                           "VALUES (1, CURRENT_TIMESTAMP) MATCHING (ID)"));
        } catch (const EFDDBEngineException& e) {
            if (e.isDeadlock() || e.isUniqueViolation())
                throw Exception(SequenciaEmUso());
            throw;
        }
        // enviadoDesde does not look at SEQUENCIA, so a row left without a number would count as
        // sent and keep its person or item out of the batch.
        conexao.ExecSQL(QStringLiteral("delete FROM GAVRO_CADBASREMESSA WHERE SEQUENCIA IS NULL"));
        const int n = int(conexao
                              .ExecSQLScalar(QStringLiteral(
                                  "SELECT COALESCE(MAX(SEQUENCIA+ 1),1) AS  maximo FROM GAVRO_CADBASREMESSA"))
                              .toInt64());
        // The values are given as year and then number, the order in which :ANO and :N first
        // appear in the statement; reordering the columns in insercao would affect this call.
        const qint64 linhas = conexao.ExecSQL(insercao(regra), {Variant(qint64(exercicio)), Variant(qint64(n))});
        if (propria)
            conexao.Commit();
        numero = linhas > 0 ? n : 0;
    } catch (...) {
        if (propria)
            DesfazTransacao(conexao);
        try {
            contexto(conexao, "S");
        } catch (const std::exception&) {
            // The generation's own error is the one to show.
        }
        throw;
    }
    contexto(conexao, "S");
    return numero;
}

// Ano is 0 until iniciaForm has read it, and the client record then supplies the year. The month
// plays no part. Because an error is shown and not raised, Visualizar can go on to list the
// sequences that already exist.
void TdmItens::Preenche_Sequencia_Cad_Basico(const QString& /*mes*/)
{
    int exercicio = Ano;
    if (exercicio <= 0 && DM && DM->CadCli)
        exercicio = DM->CadCli->Exercicio().trimmed().toInt();
    try {
        GerarSequencia(*Conexao(), exercicio, TRegraPessoas::PorAlteracao);
    } catch (const std::exception& e) {
        Mensagem_OK(TextoDe(e), mtError);
    }
}

// A failure while building or opening the listing ends in a closed dataset, a count of 0 and one
// general message instead of an exception. The import depends on this and tests Active after the
// call.
void TdmItens::Visualizar(const QString& ano, const QString& mes, const QString& cadpro, const QString& codtce,
                          const QString& codSINAPI, const QString& codSICRO, const QString& descr, int seq)
{
    using namespace TdmItens_Sequencia_;
    try {
        QString sql = kListagem;
        std::vector<std::pair<QString, Variant>> valores;
        bool ehNumero = false;
        const int a = ano.trimmed().toInt(&ehNumero);
        // The text "abc" or "0" therefore adds no condition and lists every year, while "2025"
        // restricts the rows to that year.
        if (ehNumero && a > 1000) {
            sql += QStringLiteral(" AND R.ANO = :ANO ");
            valores.emplace_back(QStringLiteral("ANO"), Variant(qint64(a)));
        }
        const QString m = mes.trimmed();
        if (!m.isEmpty() && m != QLatin1String("0") && m != QLatin1String("99")) {
            // A month that is not a number is an error of the listing.
            bool ok = false;
            const int nm = m.toInt(&ok);
            if (!ok)
                throw Exception(QStringLiteral("Mês inválido: ") + m);
            sql += QStringLiteral(" AND R.MES = :MES ");
            valores.emplace_back(QStringLiteral("MES"), Variant(qint64(nm)));
        }
        if (!cadpro.isEmpty()) {
            sql += QStringLiteral(" AND E.CADPRO LIKE :CADPRO ESCAPE '\\' ");
            valores.emplace_back(QStringLiteral("CADPRO"), Variant(PadraoCodigo(cadpro)));
        }
        const std::pair<const char*, const QString*> inicios[] = {
            {"CADPROTCE", &codtce}, {"CODIGO_SINAPI", &codSINAPI}, {"CODIGO_SICRO", &codSICRO}};
        for (const auto& [coluna, texto] : inicios) {
            if (texto->isEmpty())
                continue;
            sql += QStringLiteral(" AND E.%1 STARTING WITH :%1 ").arg(QLatin1String(coluna));
            valores.emplace_back(QString::fromLatin1(coluna), Variant(*texto));
        }
        if (!descr.isEmpty()) {
            sql += QStringLiteral(" AND POSITION(UPPER(CAST(:DESCR AS VARCHAR(1024))) IN UPPER(E.DISC1)) > 0 ");
            valores.emplace_back(QStringLiteral("DESCR"), Variant(descr));
        }
        if (seq > 0) {
            sql += QStringLiteral(" AND R.SEQUENCIA = :SEQUENCIA ");
            valores.emplace_back(QStringLiteral("SEQUENCIA"), Variant(qint64(seq)));
        }
        sql += QStringLiteral(" ORDER BY R.SEQUENCIA DESC");
        // The generation comes before the reopening, so its item rows can appear in this listing.
        // Since 99 added no month condition, the rows of other months are listed as well, subject
        // to the other filters.
        if (m == QLatin1String("99"))
            Preenche_Sequencia_Cad_Basico(m);
        cds_GAVRO_cadbas.Close();
        cds_GAVRO_cadbas.setCommandText(sql);
        for (const auto& [nome, valor] : valores)
            cds_GAVRO_cadbas.Params().ParamByName(nome).setValue(valor);
        cds_GAVRO_cadbas.Open();
        // Going to the last row brings in the whole result, so that RecordCount below covers all
        // of it; First then returns to the top.
        cds_GAVRO_cadbas.Last();
        cds_GAVRO_cadbas.First();
        qte_itens = cds_GAVRO_cadbas.RecordCount();
    } catch (const std::exception&) {
        cds_GAVRO_cadbas.Close();
        qte_itens = 0;
        Mostra_Mensagem(kTabDef, mtInformation, {mbOK});
    }
}

bool TdmItens::salvar_remessa() { return aplica(cds_GAVRO_cadbas, QString(), false); }

// A closed listing that has a statement is run again with it. When none was ever asked for,
// nothing is opened and the count is 0.
void TdmItens::reabreSequencias()
{
    if (cds_GAVRO_cadbas.Active() || !cds_GAVRO_cadbas.CommandText().isEmpty()) {
        cds_GAVRO_cadbas.Close();
        cds_GAVRO_cadbas.Open();
    }
    qte_itens = cds_GAVRO_cadbas.Active() ? cds_GAVRO_cadbas.RecordCount() : 0;
}

// Later sequences go together with seq, which leaves no gap in the numbering: with 1 to 5 stored,
// deleting from 3 leaves 1 and 2, and the next generation gets 3 again. The rows of persons under
// those numbers are deleted too, as the first question warns.
void TdmItens::Excluir_Sequencia_CodTCE(int seq)
{
    using namespace TdmItens_Sequencia_;
    if (seq <= 0)
        return;
    const QString q = Quebra_Linha();
    const QString perguntas[] = {
        QStringLiteral("Excluir a(s) sequência(s) a partir de ") + QString::number(seq) + q + q
            + QStringLiteral("Pode ocorrer inconsistência(s) no SICOM!") + q + q
            + QStringLiteral("Lembre-se que a mesma sequência é utilizada em PESSOA & ITEM!"),
        QStringLiteral("Esse Procedimento é irreversível e será registrado no LOG!") + q + q
            + QStringLiteral("Continuar mesmo assim?") + q + q + q};
    for (const QString& p : perguntas)
        if (Pergunta(p, mtInformation, mbYesNo, mbNo) != mrYes)
            return;

    TFDConnection& c = *Conexao();
    try {
        // A transaction that is already open is joined, and the Commit below ends it as well.
        if (!c.InTransaction())
            c.StartTransaction();
        const qint64 linhas = c.ExecSQL(QStringLiteral("DELETE FROM GAVRO_CADBASREMESSA WHERE SEQUENCIA >= :SEQ"),
                                        {Variant(qint64(seq))});
        // The table is not left out of the audit log: a database that logs by
        // its triggers records each row, and the deletion itself is written
        // in the same transaction.
        NewLogDB(&c)->addTextoLog(QStringLiteral("Excluiu a(s) sequência(s) do Cadastro Básico a partir de %1 "
                                                 "(%2 registro(s))")
                                      .arg(seq)
                                      .arg(linhas),
                                  TAcaoLogDB::EXCLUIU, kTabela, dbDaSessao());
        c.Commit();
    } catch (const std::exception& e) {
        DesfazTransacao(c);
        Mensagem_OK(QStringLiteral("Erro ao apagar sequencia(s): ") + aspas(TextoDe(e)), mtError);
        return;
    }
    reabreSequencias();
    Mostra_Mensagem(QStringLiteral("Sequência apagada - OK!"), mtInformation, {mbOK});
}

// The new connection starts from the parameters and options of ConexaoAnt and is then opened for
// the requested year. Null covers every kind of failure, and the callers take it to mean that the
// year has no database to read.
std::unique_ptr<TFDConnection> TdmItens::CriarConexaoExercicioAnterior(int ano)
{
    if (!DM)
        return nullptr;
    auto c = std::make_unique<TFDConnection>();
    try {
        c->Params() = DM->ConexaoAnt.Params();
        c->Options() = DM->ConexaoAnt.Options();
        if (!DM->AbreConexaoAnoAnterior(QString::number(ano), QString(), false, c.get()))
            return nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
    return c;
}

int TdmItens::ConsultarRemessasExercicioAnterior(int AExercicioAnterior)
{
    using namespace TdmItens_Sequencia_;
    FConexaoExercAnt = CriarConexaoExercicioAnterior(AExercicioAnterior);
    FechaConexao fecha{FConexaoExercAnt};
    if (!FConexaoExercAnt)
        return 0;
    try {
        return int(
            FConexaoExercAnt->ExecSQLScalar(QStringLiteral("select count(0) from GAVRO_CADBASREMESSA")).toInt64());
    } catch (const std::exception&) {
        return 0;
    }
}

// For exercise 2026 the offer needs at least one row in the 2025 database and, here, no row dated
// 2025 and none dated in the client's MEXER year. Imported rows keep last year's DTTCE, so a
// completed import withdraws the offer. The note depends on rows of the MEXER year alone.
TdmItens::TOfertaImportacao TdmItens::Verificar_Importacao_Exercicio_Anterior(int exercicio)
{
    TOfertaImportacao r;
    if (exercicio <= 2025)
        return r;
    const int anterior = exercicio - 1;
    const int a = ConsultarRemessasExercicioAnterior(anterior);
    TFDConnection& c = *Conexao();
    const qint64 i = c.ExecSQLScalar(QStringLiteral("select count(0) from GAVRO_CADBASREMESSA "
                                                    "where extract(year from DTTCE) = :ANO"),
                                     {Variant(qint64(anterior))})
                         .toInt64();
    const qint64 atual = c.ExecSQLScalar(QStringLiteral("select count(0) from GAVRO_CADBASREMESSA where extract(year "
                                                        "from DTTCE) = (select first 1 mexer from cadcli)"))
                             .toInt64();
    r.oferecer = a >= 1 && i == 0 && atual == 0;
    r.nota = !r.oferecer && atual > 0;
    return r;
}

// Appends last year's rows to the listing's dataset, applies them, and then links them to this
// year's persons and items. A missing database returns 0 with no error text. After a failure the
// result still counts the rows appended up to that point, so a caller must judge success by
// AMsgErroOutput.
int TdmItens::ImportarControleRemessaExercicioAnterior(int AExercicioAnterior, const TProgresso& AUpdateProc,
                                                       QString& AMsgErroOutput, int& AUltimaSequenciaOutput)
{
    using namespace TdmItens_Sequencia_;
    AMsgErroOutput.clear();
    AUltimaSequenciaOutput = 0;
    int copiadas = 0;
    FConexaoExercAnt = CriarConexaoExercicioAnterior(AExercicioAnterior);
    // Declared outside the try block, so the origem query inside it is destroyed before the
    // connection it uses is closed.
    FechaConexao fecha{FConexaoExercAnt};
    if (!FConexaoExercAnt)
        return 0;

    int ultimo = 0;
    // Remembers the last percentage, so that the steps after the copy can advance from wherever
    // the copy ended.
    auto informa = [&](int p) {
        ultimo = p;
        if (AUpdateProc)
            AUpdateProc(p);
    };
    TFDConnection& c = *Conexao();
    TClientDataSet& destino = cds_GAVRO_cadbas;
    if (EmEdicao(destino))
        destino.Cancel();
    destino.DisableControls();
    struct Reativa {
        TClientDataSet& c;
        ~Reativa() { c.EnableControls(); }
    } reativa{destino};

    try {
        // Without filters this lists the item rows of all years and leaves the dataset open with
        // the columns that Append needs.
        Visualizar(QString(), QString(), QString(), QString(), QString(), QString(), QString(), 0);
        if (!destino.Active())
            throw Exception(kTabDef);
        TFDQuery origem(FConexaoExercAnt.get());
        origem.setSQL(QStringLiteral("select * from GAVRO_CADBASREMESSA"));
        origem.Open();
        const int total = origem.RecordCount();
        // These keys are valid only in last year's database; copied here they could point to other
        // records. The links are found again below through CODIF and CADPRO.
        static const char* const semCopia[] = {"PK_GAVRO_CADBASREMESSA", "FK_DESFOR", "FK_CADEST"};
        int posicao = 0;
        for (origem.First(); !origem.Eof(); origem.Next()) {
            ++posicao;
            destino.Append();
            for (const auto& f : origem.Fields()) {
                const QString nome = f->FieldName().toUpper();
                if (std::find_if(std::begin(semCopia), std::end(semCopia),
                                 [&](const char* s) { return nome == QLatin1String(s); })
                    != std::end(semCopia))
                    continue;
                if (TField* d = destino.FindField(nome))
                    d->setValue(f->Value());
            }
            // Temporary keys of -1, -2 and so on keep the appended rows distinct from one another.
            destino.FieldByName(QStringLiteral("PK_GAVRO_CADBASREMESSA")).setValue(Variant(qint64(-posicao)));
            destino.Post();
            ++copiadas;
            AUltimaSequenciaOutput =
                std::max(AUltimaSequenciaOutput, origem.FieldByName(QStringLiteral("SEQUENCIA")).AsInteger());
            // The factor 1.5 keeps the copy within two thirds of the bar: with 200 rows it reports
            // 33 at row 100 and 66 at row 200, leaving the rest to the apply and the links. With
            // no rows the loop does not run, so there is no division by zero.
            if (posicao % 100 == 0)
                informa(int(std::trunc(posicao / (total * 1.5) * 100)));
        }
        informa(ultimo + 1);
        if (!c.InTransaction())
            c.StartTransaction();
        NewLogDB(&c)->addTabelaIgnoraLog(kTabela);
        // The refusals are gathered here rather than shown row by row.
        QStringList recusas;
        // The usual handler must be put back on both ways out, because this one refers to the
        // local list recusas. Only the first three messages are kept, while the error count covers
        // every refusal.
        const auto reconcilia = std::exchange(
            destino.OnReconcileError,
            [&recusas](TClientDataSet&, const Exception& erro, TUpdateKind, TReconcileAction& acao) {
                if (recusas.size() < 3)
                    recusas << erro.Message().trimmed();
                acao = TReconcileAction::raSkip;
            });
        int erros = 0;
        try {
            // With -1 there is no limit on errors, so the remaining rows are still tried after a
            // refusal and the total can be reported.
            erros = destino.ApplyUpdates(-1);
        } catch (...) {
            destino.OnReconcileError = reconcilia;
            throw;
        }
        destino.OnReconcileError = reconcilia;
        if (erros > 0)
            throw Exception(QStringLiteral("Falha na importação Remessas, erro: ")
                            + aspas(QStringLiteral("%1 registro(s) recusado(s): ").arg(erros)
                                    + recusas.join(QStringLiteral("; "))));
        informa(ultimo + 5);
        c.Commit();
        informa(ultimo + 1);
        // Only rows still without a link are touched. A person whose code and DB number are not
        // found in this year's database leaves FK_DESFOR null; the item update below works the
        // same way with CADPRO.
        c.ExecSQL(QStringLiteral("update GAVRO_CADBASREMESSA REM    set FK_DESFOR = (select PK_DESFOR from DESFOR F "
                                 "where F.CODIF = REM.CODIF AND F.DB = REM.DB)  where REM.CODIF IS NOT NULL and "
                                 "REM.FK_DESFOR IS NULL;"));
        informa(ultimo + 5);
        c.ExecSQL(QStringLiteral("update GAVRO_CADBASREMESSA REM    set FK_CADEST = (select PK_CADEST from CADEST C "
                                 "where C.CADPRO = REM.CADPRO AND C.DB = REM.DB)  where REM.CADPRO IS NOT NULL and "
                                 "REM.FK_CADEST IS NULL;"));
        NewLogDB(&c)->addTabelaIgnoraLog(QString());
        informa(100);
        return copiadas;
    } catch (const std::exception& e) {
        DesfazTransacao(c);
        try {
            NewLogDB(&c)->addTabelaIgnoraLog(QString());
        } catch (const std::exception&) {
            // The import's own error is the one to return.
        }
        // The rows it appended are not the user's: they go, the user's
        // corrections stay.
        if (destino.Active())
            for (const auto& ch : destino.PendingChanges())
                if (ch.kind == TUpdateKind::ukInsert)
                    destino.CancelChange(ch);
        AMsgErroOutput = TextoDe(e);
        return copiadas;
    }
}
