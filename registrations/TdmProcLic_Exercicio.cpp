/*
 * Brings the submission control of a past year (GAVRO_CTRL_REMESSA and its GAVRO_CTRL_PROCESSO
 * rows) from that year's database into the current one, renumbering the current rows to follow it.
 * AbrirConexaoExercicio opens the old database into FConexaoExercAnt, and FechaConexao releases it
 * when the method ends. DT_INCLUSAO decides the year of a row: NoAno and foraDoAno split the table
 * on it, with bounds from defineAno. The import works in one transaction on Conexao() and shares
 * QLocaliza and sqlAtualiza, while the two counting methods change no row.
 */
#include "registrations/TdmProcLic.h"

#include "core/FuncoesMensagens.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/text/Regional.h"
#include "registrations/GravacaoCadastro.h"

#include <map>
#include <set>
#include <tuple>

namespace TdmProcLic_Exercicio_ {

// Raised inside the import when AplicaRemessa reports errors by its count. Deriving from Exception
// sends it to the same handler as a database error, which rolls back and hands the text to the
// caller.
class EFalhaImportacao : public Exception {
public:
    using Exception::Exception;
};

QString aspas(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// Where the submissions of a year are those whose DT_INCLUSAO falls in it.
const QString NoAno = QStringLiteral("DT_INCLUSAO >= :INICIO AND DT_INCLUSAO < :FIM");
// The others (made in another year, or without a date); `tabela` is an alias and a dot, or empty.
QString foraDoAno(const QString& tabela = QString())
{
    // The null test has to be spelled out: in SQL a comparison with NULL is not true, so an
    // undated row would fall out of both this filter and NoAno.
    return QStringLiteral("(%1DT_INCLUSAO IS NULL OR %1DT_INCLUSAO < :INICIO OR %1DT_INCLUSAO >= :FIM)").arg(tabela);
}

// The numbering of submissions: entity, database number and environment.
using Combinacao = std::tuple<QString, QString, QString>;

Combinacao combinacao(const TDataSet& ds)
{
    return {ds.FieldByName(QStringLiteral("EMPRESA")).AsString(), ds.FieldByName(QStringLiteral("DB")).AsString(),
            ds.FieldByName(QStringLiteral("AMBIENTE")).AsString()};
}

// A submission as a later import recognises it: its numbering, number and day made.
using Identidade = std::tuple<Combinacao, qint64, QDate>;

// The time of day is left out, so rows made at different hours of one day can still match. The
// import leaves NUMERO and DT_INCLUSAO unchanged in its copies; altering either there would make a
// second import copy them again.
Identidade identidade(const TDataSet& ds)
{
    return {combinacao(ds), ds.FieldByName(QStringLiteral("NUMERO")).AsLargeInt(),
            ds.FieldByName(QStringLiteral("DT_INCLUSAO")).AsDate()};
}

// The upper bound is the first day of the next year and is excluded: for 2024 the range runs from
// 2024-01-01 up to, not including, 2025-01-01, so a row made at 18:00 on 31 December still counts.
void defineAno(TFDQuery& q, int ano)
{
    q.ParamByName(QStringLiteral("INICIO")).setAsDate(QDate(ano, 1, 1));
    q.ParamByName(QStringLiteral("FIM")).setAsDate(QDate(ano + 1, 1, 1));
}

// Each column of the source that the target also has.
void copiaColunas(TDataSet& destino, const TDataSet& origem)
{
    // Matching is by name, so the two databases may differ in columns. Keys are copied too, which
    // is why the import sets its own after this call.
    for (const auto& f : origem.Fields())
        if (TField* d = destino.FindField(f->FieldName()))
            d->setValue(f->Value());
}

// Disconnects and frees the previous year's connection, also on a failure.
struct FechaConexao {
    // A reference to the owner, so the reset also leaves FConexaoExercAnt null.
    std::unique_ptr<TFDConnection>& c;
    ~FechaConexao()
    {
        if (!c)
            return;
        // An exception leaving a destructor would end the program, so a failing Close is swallowed
        // and the connection is still freed.
        try {
            c->Close();
        } catch (const Exception&) {
            // Nothing of it is needed any more.
        }
        c.reset();
    }
};

} // namespace TdmProcLic_Exercicio_

// Returns null when there is no DM, when DM refuses the connection or when an Exception is raised;
// callers must test for it and get no reason. The caller owns the result.
std::unique_ptr<TFDConnection> TdmProcLic::AbrirConexaoExercicio(int AAno)
{
    if (!DM)
        return nullptr;
    auto c = std::make_unique<TFDConnection>();
    try {
        c->Params() = DM->ConexaoAnt.Params();
        c->Options() = DM->ConexaoAnt.Options();
        if (!DM->AbreConexaoAnoAnterior(QString::number(AAno), QString(), false, c.get()))
            return nullptr;
    } catch (const Exception&) {
        return nullptr;
    }
    return c;
}

// Gives 0 also when the database cannot be opened or the count fails, so 0 does not prove that the
// year had no submissions. What was already imported is still counted.
int TdmProcLic::ConsultarRemessasExercicioAnterior(int AExercicioAnterior)
{
    using namespace TdmProcLic_Exercicio_;
    FConexaoExercAnt = AbrirConexaoExercicio(AExercicioAnterior);
    FechaConexao fecha{FConexaoExercAnt};
    if (!FConexaoExercAnt)
        return 0;
    try {
        // The dates go in the order in which INICIO and FIM stand in NoAno.
        return int(FConexaoExercAnt
                       ->ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM GAVRO_CTRL_REMESSA WHERE ") + NoAno,
                                       {Variant(QDate(AExercicioAnterior, 1, 1)),
                                        Variant(QDate(AExercicioAnterior + 1, 1, 1))})
                       .toInt64());
    } catch (const Exception&) {
        return 0;
    }
}

// Returns how many submissions were copied. 0 with an empty message means that the old database
// did not open, that it has none in that year, or that all were imported before; 0 with a message
// means a failure that was rolled back.
int TdmProcLic::ImportarControleRemessaExercicioAnterior(int AExercicioAnterior, QString& AMsgErroOutput)
{
    using namespace TdmProcLic_Exercicio_;
    const int ano = AExercicioAnterior;
    AMsgErroOutput.clear();
    FConexaoExercAnt = AbrirConexaoExercicio(ano);
    // Declared outside the try, so the queries inside it, which use this connection, are destroyed
    // before it is closed.
    FechaConexao fecha{FConexaoExercAnt};
    if (!FConexaoExercAnt)
        return 0;

    TFDConnection& atual = *Conexao();
    int copiadas = 0;
    try {
        TFDQuery remessas(FConexaoExercAnt.get());
        TFDQuery processos(FConexaoExercAnt.get());
        if (EmEdicao(cdsCtrl_Remessa))
            cdsCtrl_Remessa.Cancel();

        remessas.setSQL(QStringLiteral("SELECT * FROM GAVRO_CTRL_REMESSA WHERE ") + NoAno
                        + QStringLiteral(" ORDER BY PK_GAVRO_CTRL_REMESSA"));
        defineAno(remessas, ano);
        remessas.Open();
        // Leaves before a transaction is started, so there is nothing to undo.
        if (remessas.IsEmpty())
            return 0;

        // Last year's highest number of each numbering.
        std::map<Combinacao, qint64> maiores;
        for (remessas.First(); !remessas.Eof(); remessas.Next()) {
            // A numbering seen for the first time starts at 0 and then rises: numbers 2, 5 and 3
            // leave 5.
            qint64& m = maiores[combinacao(remessas)];
            m = std::max(m, remessas.FieldByName(QStringLiteral("NUMERO")).AsLargeInt());
        }

        // What an earlier import already brought is not copied again.
        std::set<Identidade> importadas;
        QLocaliza.Close();
        QLocaliza.setSQL(QStringLiteral("SELECT EMPRESA, DB, AMBIENTE, NUMERO, DT_INCLUSAO FROM GAVRO_CTRL_REMESSA WHERE ")
                         + NoAno);
        defineAno(QLocaliza, ano);
        QLocaliza.Open();
        for (QLocaliza.First(); !QLocaliza.Eof(); QLocaliza.Next())
            importadas.insert(identidade(QLocaliza));
        QLocaliza.Close();

        // The renumbering and the copy stand or fall together.
        if (!atual.InTransaction())
            atual.StartTransaction();

        // This year's own submissions follow last year's numbers, in their
        // order; the links that name them by number follow them.
        for (const auto& [comb, maior] : maiores) {
            QLocaliza.Close();
            QLocaliza.setSQL(QStringLiteral("SELECT PK_GAVRO_CTRL_REMESSA, NUMERO FROM GAVRO_CTRL_REMESSA\n"
                                            "WHERE EMPRESA IS NOT DISTINCT FROM :EMPRESA\n"
                                            "  AND DB IS NOT DISTINCT FROM :PRM_DB\n"
                                            "  AND AMBIENTE IS NOT DISTINCT FROM :AMBIENTE\n  AND ")
                             + foraDoAno() + QStringLiteral("\nORDER BY NUMERO, PK_GAVRO_CTRL_REMESSA"));
            // IS NOT DISTINCT FROM matches NULL with NULL, which = would not. An empty part of the
            // key is passed as null to find the rows where the column is null.
            const Variant empresa = std::get<0>(comb).isEmpty() ? Variant() : Variant(std::get<0>(comb));
            const Variant db = std::get<1>(comb).isEmpty() ? Variant() : Variant(std::get<1>(comb));
            const Variant ambiente = std::get<2>(comb).isEmpty() ? Variant() : Variant(std::get<2>(comb));
            QLocaliza.ParamByName(QStringLiteral("EMPRESA")).setValue(empresa);
            QLocaliza.ParamByName(QStringLiteral("PRM_DB")).setValue(db);
            QLocaliza.ParamByName(QStringLiteral("AMBIENTE")).setValue(ambiente);
            defineAno(QLocaliza, ano);
            QLocaliza.Open();
            std::map<qint64, qint64> novos; // old number -> new one, where it changes
            std::vector<qint64> renumeradas;
            // With 3 as last year's highest, own submissions 1, 2 and 4 become 4, 5 and 6. On a
            // second import they already hold those numbers and are skipped, so repeating it does
            // not shift them. Gaps close, and a null number is filled.
            qint64 proximo = maior;
            for (QLocaliza.First(); !QLocaliza.Eof(); QLocaliza.Next()) {
                const qint64 pk = QLocaliza.FieldByName(QStringLiteral("PK_GAVRO_CTRL_REMESSA")).AsLargeInt();
                const Variant antigo = QLocaliza.FieldByName(QStringLiteral("NUMERO")).Value();
                ++proximo;
                if (!antigo.isNull() && antigo.toInt64() == proximo)
                    continue;
                sqlAtualiza.ExecSQL(
                    QStringLiteral("UPDATE GAVRO_CTRL_REMESSA SET NUMERO = :NUMERO WHERE PK_GAVRO_CTRL_REMESSA = :PK"),
                    {Variant(proximo), Variant(pk)});
                // A row without a number cannot have been named by one, so it stays out of the
                // map.
                if (!antigo.isNull())
                    novos[antigo.toInt64()] = proximo;
                renumeradas.push_back(pk);
            }
            QLocaliza.Close();
            // REMESSA_REF repeats the number of the submission in FK_GAVRO_CTRL_REMESSA, so it is
            // read again through that key, without the map.
            for (qint64 pk : renumeradas)
                sqlAtualiza.ExecSQL(QStringLiteral("UPDATE GAVRO_CTRL_REMESSA x SET x.REMESSA_REF = (SELECT r.NUMERO "
                                                   "FROM GAVRO_CTRL_REMESSA r WHERE r.PK_GAVRO_CTRL_REMESSA = "
                                                   "x.FK_GAVRO_CTRL_REMESSA) WHERE x.FK_GAVRO_CTRL_REMESSA = :PK"),
                                    {Variant(pk)});
            if (novos.empty())
                continue;
            // REMESSA_RETIFICADA is matched by the old number, hence the map. The search keeps to
            // one numbering, since the same number elsewhere is another submission, and leaves out
            // the rows of the imported year, whose numbers did not change.
            QLocaliza.setSQL(QStringLiteral("SELECT p.PK_GAVRO_CTRL_PROCESSO, p.REMESSA_RETIFICADA\n"
                                            "FROM GAVRO_CTRL_PROCESSO p\n"
                                            "JOIN GAVRO_CTRL_REMESSA r ON r.PK_GAVRO_CTRL_REMESSA = p.FK_GAVRO_CTRL_REMESSA\n"
                                            "WHERE r.EMPRESA IS NOT DISTINCT FROM :EMPRESA\n"
                                            "  AND r.DB IS NOT DISTINCT FROM :PRM_DB\n"
                                            "  AND r.AMBIENTE IS NOT DISTINCT FROM :AMBIENTE\n"
                                            "  AND p.REMESSA_RETIFICADA IS NOT NULL\n  AND ")
                             + foraDoAno(QStringLiteral("r.")));
            QLocaliza.ParamByName(QStringLiteral("EMPRESA")).setValue(empresa);
            QLocaliza.ParamByName(QStringLiteral("PRM_DB")).setValue(db);
            QLocaliza.ParamByName(QStringLiteral("AMBIENTE")).setValue(ambiente);
            defineAno(QLocaliza, ano);
            QLocaliza.Open();
            for (QLocaliza.First(); !QLocaliza.Eof(); QLocaliza.Next()) {
                // Looked up once per row, by the value before the change: with 1 -> 4 and 4 -> 7
                // in the map, a link to 1 becomes 4 and is not carried on to 7.
                const auto n = novos.find(QLocaliza.FieldByName(QStringLiteral("REMESSA_RETIFICADA")).AsLargeInt());
                if (n != novos.end())
                    sqlAtualiza.ExecSQL(QStringLiteral("UPDATE GAVRO_CTRL_PROCESSO SET REMESSA_RETIFICADA = :NUMERO "
                                                       "WHERE PK_GAVRO_CTRL_PROCESSO = :PK"),
                                        {Variant(n->second),
                                         QLocaliza.FieldByName(QStringLiteral("PK_GAVRO_CTRL_PROCESSO")).Value()});
            }
            QLocaliza.Close();
        }

        OpenDataSetCtrl_Remessa(-1);
        cdsCtrl_Processo.Close();
        sqlCtrl_Processo.Close();
        if (TParam* p = cdsCtrl_Processo.Params().FindParam(QStringLiteral("PRM_FK_REMESSA")))
            p->setAsLargeInt(-1);
        if (TParam* p = sqlCtrl_Processo.Params().FindParam(QStringLiteral("PRM_FK_REMESSA")))
            p->setAsLargeInt(-1);
        cdsCtrl_Processo.Open();

        processos.setSQL(QStringLiteral("SELECT * FROM GAVRO_CTRL_PROCESSO WHERE FK_GAVRO_CTRL_REMESSA = :FK "
                                        "ORDER BY PK_GAVRO_CTRL_PROCESSO"));
        for (remessas.First(); !remessas.Eof(); remessas.Next()) {
            if (importadas.count(identidade(remessas)))
                continue;
            cdsCtrl_Remessa.Append();
            copiaColunas(cdsCtrl_Remessa, remessas);
            // The copied columns brought the old database's key, so the new one is set after
            // copiaColunas; `chave` then ties the processes to this copy.
            const qint64 chave = NovaChave(QStringLiteral("GAVRO_CTRL_REMESSA"));
            cdsCtrl_Remessa.FieldByName(QStringLiteral("PK_GAVRO_CTRL_REMESSA")).setAsLargeInt(chave);
            // Links between submissions stay behind.
            cdsCtrl_Remessa.FieldByName(QStringLiteral("FK_GAVRO_CTRL_REMESSA")).Clear();
            cdsCtrl_Remessa.Post();

            processos.Close();
            // The lookup uses the key of the old database, as `chave` belongs to the current one.
            processos.ParamByName(QStringLiteral("FK"))
                .setAsLargeInt(remessas.FieldByName(QStringLiteral("PK_GAVRO_CTRL_REMESSA")).AsLargeInt());
            processos.Open();
            for (processos.First(); !processos.Eof(); processos.Next()) {
                cdsCtrl_Processo.Append();
                copiaColunas(cdsCtrl_Processo, processos);
                cdsCtrl_Processo.FieldByName(QStringLiteral("PK_GAVRO_CTRL_PROCESSO"))
                    .setAsLargeInt(NovaChave(QStringLiteral("GAVRO_CTRL_PROCESSO")));
                cdsCtrl_Processo.FieldByName(QStringLiteral("FK_GAVRO_CTRL_REMESSA")).setAsLargeInt(chave);
                cdsCtrl_Processo.Post();
            }
            ++copiadas;
        }

        QString erroBD;
        // Submissions are applied first, since the processes refer to their new keys. There may be
        // no process at all, hence the ChangeCount test on the second.
        if (AplicaRemessa(cdsCtrl_Remessa, erroBD) > 0)
            throw EFalhaImportacao(QStringLiteral("Falha na importação Remessas, erro: ") + aspas(erroBD));
        if (cdsCtrl_Processo.ChangeCount() > 0 && AplicaRemessa(cdsCtrl_Processo, erroBD) > 0)
            throw EFalhaImportacao(QStringLiteral("Falha na importação do(s) processo(s) da Remessa, erro: ")
                                   + aspas(erroBD));
        // Also reached when everything was imported before: the renumbering is then kept and 0
        // returned.
        atual.Commit();
        return copiadas;
    } catch (const Exception& e) {
        // Tested because the failure may come before StartTransaction, for instance on opening
        // `remessas`.
        if (atual.InTransaction())
            atual.Rollback();
        AMsgErroOutput = e.Message();
        // Nothing was kept: the copies leave the datasets too.
        for (TClientDataSet* cds : {static_cast<TClientDataSet*>(&cdsCtrl_Remessa), &cdsCtrl_Processo})
            if (cds->Active()) {
                // A row still being appended is cancelled first; CancelUpdates then discards those
                // already posted to the dataset.
                if (EmEdicao(*cds))
                    cds->Cancel();
                cds->CancelUpdates();
            }
        return 0;
    } catch (...) {
        // For exceptions not derived from Exception: the caller gets the exception itself and no
        // message.
        if (atual.InTransaction())
            atual.Rollback();
        throw;
    }
}

// Changes no row: it counts the submissions of that year and warns when there are none. The
// renumbering is done by ImportarControleRemessaExercicioAnterior.
void TdmProcLic::AjustarSequenciaRemessasBaseExercicioAntrior(int AExercicioAnterior)
{
    using namespace TdmProcLic_Exercicio_;
    QLocaliza.Close();
    QLocaliza.setSQL(QStringLiteral("SELECT COUNT(*) AS QTD FROM GAVRO_CTRL_REMESSA WHERE ") + NoAno);
    defineAno(QLocaliza, AExercicioAnterior);
    QLocaliza.Open();
    const qint64 importadas = QLocaliza.FieldByName(QStringLiteral("QTD")).AsLargeInt();
    QLocaliza.Close();
    if (importadas == 0)
        Mostra_Mensagem(QStringLiteral("Nenhum registro de remessas importadas de %1 em %2 !")
                            .arg(AExercicioAnterior)
                            .arg(DM && DM->CadCli ? DM->CadCli->Exercicio() : QString()),
                        mtWarning, {mbOK});
}
