/*
 * Prepares the database and the input for tests of submissions. Instalacao builds the 2026 base
 * and the DM whose connection the tests use, and the insere overloads write rows there by plain
 * SQL, so that seeding does not depend on the code being tested. preencheEntrada and novaRemessa
 * fill client datasets instead, which are what a save takes as input, while conta and numeros read
 * the stored result back. recusaProcesso and aceitaProcessos switch a database refusal on and off
 * to provoke a failed save.
 */
#pragma once
// An installation of exercise 2026 with its client row and DM, and builders
// for submissions, their process rows and the entry list of pending
// processes that a save reads.
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QDate>
#include <QString>
#include <vector>

namespace RemessaFixtura {

// The stored package number follows these texts: the tests expect 1, 2 and 3 for Fase1 to Fase3
// and 0 for Fase0, whatever package the entry row carries.
inline const QString Fase1 = QStringLiteral("Fase de Itens/Pacote \"PUBLICACAO\"");
inline const QString Fase2 = QStringLiteral("Fase Habilitaç./Pacote \"JULGAMENTO\"");
inline const QString Fase3 = QStringLiteral("Encerramento/Pacote \"HOMOLOGACAO\"");
inline const QString Fase0 = QStringLiteral("\"OUTRAS\" Modalidades");
// The dash is an en dash, not a hyphen, so a retyped copy of this text would not compare equal.
inline const QString Sequencia1 = QStringLiteral("1 – Julgamento antes da habilitação");

class Instalacao {
public:
    // The client row is written before CriaDM, so it is already there when DM is created.
    Instalacao() : m_inst(QStringLiteral("2026"), false)
    {
        m_inst.Executa(QStringLiteral("2026"),
                       QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '2026')"),
                       {});
        m_inst.CriaDM();
    }
    TestInstalacao& inst() { return m_inst; }
    // The connection belongs to the global DM and not to this object.
    TFDConnection& conexao() { return DM->Conexao; }

private:
    TestInstalacao m_inst;
};

// A submission row as the database holds it.
struct Remessa {
    // The struct is an aggregate filled by position, so reordering fields would silently change
    // the tests. Remessa{901, 1} is key 901, number 1, entity 1, production, included on
    // 2026-01-05.
    qint64 pk;
    int numero;
    int empresa = 1;
    QString ambiente = QStringLiteral("PRODUCAO");
    QDate inclusao = QDate(2026, 1, 5);
    QDate referencia = QDate(2026, 1, 1);
    // The key of the submission that rectified this one, while remessaRef holds its number. A null
    // Variant is stored as NULL and means no link.
    Variant fk = Variant();
    Variant remessaRef = Variant();
    // Stands last, so a caller that sets it has to spell out the fields before it, as anteriores
    // does.
    int db = -1;
};

inline void insere(TFDConnection& c, const Remessa& r)
{
    // SITUACAO and PACOTE are the same for each row, and DT_ENVIO is left null; a test that needs
    // a sending date sets it with an UPDATE.
    c.ExecSQL(QStringLiteral("INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, AMBIENTE, NUMERO, "
                             "DT_INCLUSAO, DT_REFERENCIA, FK_GAVRO_CTRL_REMESSA, REMESSA_REF, SITUACAO, PACOTE) "
                             "VALUES (:PK, :EMPRESA, :DB, :AMBIENTE, :NUMERO, :INCLUSAO, :REFERENCIA, :FK, :REF, "
                             "'Digitada', 'MISC')"),
              {Variant(r.pk), Variant(r.empresa), Variant(r.db), Variant(r.ambiente), Variant(r.numero),
               Variant(r.inclusao), Variant(r.referencia), r.fk, r.remessaRef});
}

// A process row of a submission.
struct Processo {
    qint64 pk;
    // Key of the submission the row belongs to; remessaRetificada below holds a submission's
    // number instead.
    qint64 fk;
    QString proclic;
    Variant remessaRetificada = Variant();
    QString arquivo = QStringLiteral("EDITAL");
    QString fase = Fase1;
};

inline void insere(TFDConnection& c, const Processo& p)
{
    // DB is -1 and PACOTE is 1 whatever the submission's DB or the phase text, so seeded rows do
    // not show the rules a save applies.
    c.ExecSQL(QStringLiteral("INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, "
                             "CADLIC_PROCLIC, REMESSA_RETIFICADA, ARQUIVO, FASE_PACOTE, PACOTE) "
                             "VALUES (:PK, :FK, -1, :PROCLIC, :RET, :ARQUIVO, :FASE, 1)"),
              {Variant(p.pk), Variant(p.fk), Variant(p.proclic), p.remessaRetificada, Variant(p.arquivo),
               Variant(p.fase)});
}

// One row of the pending-process list.
struct Linha {
    QString proclic;
    bool marcado = true;
    bool editavel = true;
    // Null for a process not yet stored in a submission, otherwise the number of the submission
    // that holds it.
    Variant remessaNumero = Variant();
    QString arquivo = QStringLiteral("EDITAL");
    int pacote = 1;
    QString fase = Fase1;
    QString sequencia = Sequencia1;
    QString tipoCadastro = QStringLiteral("1 - Cadastro Inicial");
    QString houveRetif = QString();
    // A null date by default. With houveRetif "S" but no date, the save stores no rectified
    // number.
    QDate dtRetif = QDate();
};

// The list with the fields a save reads.
inline void preencheEntrada(TClientDataSet& cds, const std::vector<Linha>& linhas)
{
    // Closing and clearing first lets a test fill the same dataset again: the old rows and field
    // definitions go, and CreateDataSet starts from an empty list.
    cds.Close();
    auto& d = cds.FieldDefs();
    d.Clear();
    for (const char* texto : {"MARCADO", "EDITAVEL", "REABERTURA_FASE", "CADLIC_HOUVE_RETIF", "CADLIC_COMP"})
        d.Add(QString::fromLatin1(texto), TFieldType::ftString, 1);
    for (const char* texto : {"CADLIC_PROCLIC", "PUBLICLIC_NROPUBL"})
        d.Add(QString::fromLatin1(texto), TFieldType::ftString, 10);
    d.Add(QStringLiteral("ARQUIVO"), TFieldType::ftString, 20);
    for (const char* texto : {"CADLIC_SEQUENCIAFASES_TCE", "CADLIC_TIPOCADASTRO_TCE", "FASE_PACOTE"})
        d.Add(QString::fromLatin1(texto), TFieldType::ftString, 80);
    d.Add(QStringLiteral("ALTERACOES"), TFieldType::ftString, 1024);
    for (const char* inteiro : {"REMESSA_NUMERO", "CADLIC_NUMLIC", "CADLIC_ANO", "PACOTE", "PUBLICLIC_CODPUBL"})
        d.Add(QString::fromLatin1(inteiro), TFieldType::ftInteger);
    for (const char* data : {"DATA_PACOTE", "PUBLICLIC_DTPUB", "CADLIC_DTRETIF", "CADLIC_DTJULGAMENTO_TCE",
                             "PROLICS_DTCREDE", "CADLIC_DTHOM"})
        d.Add(QString::fromLatin1(data), TFieldType::ftDate);
    cds.CreateDataSet();
    // Incremented before use, so the first row gets 101, the second 102.
    int numlic = 100;
    for (const Linha& l : linhas) {
        cds.Append();
        cds.FieldByName("MARCADO").setAsString(l.marcado ? "S" : "N");
        cds.FieldByName("EDITAVEL").setAsString(l.editavel ? "S" : "N");
        cds.FieldByName("REABERTURA_FASE").setAsString("N");
        cds.FieldByName("REMESSA_NUMERO").setValue(l.remessaNumero);
        cds.FieldByName("CADLIC_PROCLIC").setAsString(l.proclic);
        cds.FieldByName("CADLIC_NUMLIC").setAsInteger(++numlic);
        cds.FieldByName("CADLIC_ANO").setAsInteger(2026);
        cds.FieldByName("ARQUIVO").setAsString(l.arquivo);
        cds.FieldByName("PACOTE").setAsInteger(l.pacote);
        cds.FieldByName("FASE_PACOTE").setAsString(l.fase);
        cds.FieldByName("DATA_PACOTE").setAsDate(QDate(2026, 2, 10));
        cds.FieldByName("PUBLICLIC_CODPUBL").setAsInteger(7);
        cds.FieldByName("PUBLICLIC_NROPUBL").setAsString("15/2026");
        cds.FieldByName("PUBLICLIC_DTPUB").setAsDate(QDate(2026, 2, 9));
        cds.FieldByName("CADLIC_SEQUENCIAFASES_TCE").setAsString(l.sequencia);
        cds.FieldByName("CADLIC_TIPOCADASTRO_TCE").setAsString(l.tipoCadastro);
        // Left null when empty, so an unset flag differs from one holding a blank text.
        if (!l.houveRetif.isEmpty())
            cds.FieldByName("CADLIC_HOUVE_RETIF").setAsString(l.houveRetif);
        cds.FieldByName("CADLIC_DTRETIF").setAsDate(l.dtRetif);
        cds.FieldByName("CADLIC_COMP").setAsString("1");
        cds.Post();
    }
}

// Opens a new submission in insert state, as the window leaves it before saving.
template <class Dm>
void novaRemessa(Dm& dm, int numero, int empresa = 1, const QString& ambiente = QStringLiteral("PRODUCAO"))
{
    // Opened with -1 in place of a key, since the new submission has none yet.
    dm.OpenDataSetCtrl_Remessa(-1);
    TClientDataSet& r = dm.cdsCtrl_Remessa;
    // The record is deliberately not posted: the save takes it over in insert state.
    r.Append();
    r.FieldByName("EMPRESA").setAsInteger(empresa);
    r.FieldByName("AMBIENTE").setAsString(ambiente);
    r.FieldByName("NUMERO").setAsInteger(numero);
    r.FieldByName("DT_REFERENCIA").setAsDate(QDate(2026, 2, 1));
    r.FieldByName("PACOTE").setAsString("MISC");
    r.FieldByName("SITUACAO").setAsString("Digitada");
    r.FieldByName("PRAZO_ENVIO").setAsDate(QDate(2026, 2, 17));
}

inline qint64 conta(TFDConnection& c, const QString& sql, const std::vector<Variant>& params = {})
{
    return c.ExecSQLScalar(sql, params).toInt64();
}

// The numbers of an entity's submissions in one environment, ascending.
inline std::vector<int> numeros(TFDConnection& c, int empresa = 1, const QString& ambiente = QStringLiteral("PRODUCAO"))
{
    // DB is not filtered, so rows with DB 0 and -1 are listed together. A number used twice
    // appears twice, which makes a comparison with an expected range fail.
    TFDQuery q(&c);
    q.setSQL(QStringLiteral("SELECT NUMERO FROM GAVRO_CTRL_REMESSA WHERE EMPRESA = :E AND AMBIENTE = :A ORDER BY NUMERO"));
    q.ParamByName("E").setAsInteger(empresa);
    q.ParamByName("A").setAsString(ambiente);
    q.Open();
    std::vector<int> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back(q.FieldByName("NUMERO").AsInteger());
    return r;
}

// A trigger that makes the database refuse process rows of one process.
inline QStringList recusaProcesso(const QString& proclic)
{
    // The exception comes first because the trigger names it. The trigger fires before inserts, so
    // updates and deletions of process rows still pass.
    return {QStringLiteral("CREATE EXCEPTION RECUSA_PROCESSO 'Processo recusado pelo banco'"),
            QStringLiteral("CREATE TRIGGER TBI_RECUSA_PROCESSO FOR GAVRO_CTRL_PROCESSO ACTIVE BEFORE INSERT "
                           "POSITION 10 AS BEGIN IF (NEW.CADLIC_PROCLIC = '%1') THEN EXCEPTION RECUSA_PROCESSO; END")
                .arg(proclic)};
}

inline QStringList aceitaProcessos()
{
    // Dropped in the opposite order: the trigger depends on the exception, so it has to go first.
    return {QStringLiteral("DROP TRIGGER TBI_RECUSA_PROCESSO"), QStringLiteral("DROP EXCEPTION RECUSA_PROCESSO")};
}

} // namespace RemessaFixtura
