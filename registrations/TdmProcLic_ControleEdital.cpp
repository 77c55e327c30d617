// The older per-month control of the procurement notices (GAVRO_CONTROLE_EDITAL):
// registering the month's new notice publications, the tab's filter, the
// next sequence and the package rule of one sequence.
#include "registrations/TdmProcLic.h"

#include "core/FuncoesMensagens.h"
#include "platform/base/Exception.h"
#include "platform/text/Regional.h"
#include "registrations/GravacaoCadastro.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace TdmProcLic_ControleEdital_ {

const QString kPendente = QStringLiteral("Existem alterações não salvas no Controle EDITAL.");

// The notice publications of the entity's processes that have no control
// row yet; the condition of the qualifying publications follows.
const QString kSelecao = QStringLiteral(
    "SELECT C.NUMLIC, C.PROCLIC, C.ANO, C.CARONA, C.REGISTROPRECO, M.DESCMODLEI, P.CODPUBL, P.NROPUBL, P.DTPUB "
    "FROM CADLIC C "
    "JOIN MODLICANO MA ON MA.PK_MODLICANO = C.FK_MODLICANO "
    "JOIN MODLIC M ON M.PK_MODLIC = MA.FK_MODLIC "
    "JOIN PUBLICLIC P ON P.FK_CADLIC = C.PK_CADLIC AND P.EDITAL = 'S' "
    "WHERE C.EMPRESA = :EMPRESA AND C.DATAE IS NOT NULL "
    "AND EXISTS (SELECT 1 FROM CADLICITACAO L WHERE L.FK_CADLIC = C.PK_CADLIC) "
    "AND ((COALESCE(TRIM(C.CARONA), '') IN ('', 'N') AND C.ANO < '2024') OR C.ANO >= '2024') "
    // A publication without a number is registered once too.
    "AND NOT EXISTS (SELECT 1 FROM GAVRO_CONTROLE_EDITAL G WHERE G.EMPRESA = C.EMPRESA "
    "AND G.NUMLIC IS NOT DISTINCT FROM C.NUMLIC AND G.DTPUB IS NOT DISTINCT FROM P.DTPUB "
    "AND G.CODPUBL IS NOT DISTINCT FROM P.CODPUBL AND G.NROPUBL IS NOT DISTINCT FROM P.NROPUBL) ");

// Up to 2024: the process's latest notice publication of the month (of any
// year), when it is of the month of the exercise.
const QString kAte2024 = QStringLiteral(
    "AND EXTRACT(YEAR FROM P.DTPUB) = :ANO AND EXTRACT(MONTH FROM P.DTPUB) = :MES "
    "AND P.CODPUBL = (SELECT MAX(P2.CODPUBL) FROM PUBLICLIC P2 WHERE P2.FK_CADLIC = C.PK_CADLIC "
    "AND P2.EDITAL = 'S' AND EXTRACT(MONTH FROM P2.DTPUB) = :MES) "
    "ORDER BY C.NUMLIC");

// 2025: the latest notice publication of the month of the exercise, or every
// one of a process opened before the exercise and not homologated earlier.
const QString k2025 = QStringLiteral(
    "AND ((EXTRACT(YEAR FROM P.DTPUB) = :ANO AND EXTRACT(MONTH FROM P.DTPUB) = :MES "
    "AND P.CODPUBL = (SELECT MAX(P2.CODPUBL) FROM PUBLICLIC P2 WHERE P2.FK_CADLIC = C.PK_CADLIC "
    "AND P2.EDITAL = 'S' AND EXTRACT(YEAR FROM P2.DTPUB) = :ANO AND EXTRACT(MONTH FROM P2.DTPUB) = :MES)) "
    "OR (EXTRACT(YEAR FROM C.DATAE) < :ANO AND (C.DTHOM IS NULL OR EXTRACT(YEAR FROM C.DTHOM) = :ANO))) "
    "ORDER BY C.NUMLIC");

// One publication to register, copied out of the query so the rows can be appended after it is
// done. The Variant members keep a null as null when they go into the control row. mes is the
// control month, which can differ from the month of dtpub.
struct Publicacao {
    Variant numlic, proclic, ano, codpubl, nropubl, dtpub;
    QString arquivo;
    int mes = 0;
};

// Derives the ARQUIVO text of a control row. The waiver test comes first, so a description with
// "DISPENSA" or "INEXIG" wins whatever the two flags say. The match is case-sensitive. In the 2025
// form, "S" and "S" give "REGADESAO", while "S" with a blank carona gives "EDITAL"; the form up to
// 2024 ignores both flags.
QString arquivoDe(const QString& descricao, const QString& registroPreco, const QString& carona, bool desde2025)
{
    // As the court files tell them apart: the suite's descriptions, in capitals.
    const bool dispensa =
        descricao.contains(QLatin1String("DISPENSA")) || descricao.contains(QLatin1String("INEXIG"));
    if (!desde2025)
        return dispensa ? QStringLiteral("REDISPI") : QStringLiteral("RALIC");
    if (dispensa)
        return QStringLiteral("DISPENSA");
    if (registroPreco.trimmed() == QLatin1String("S") && carona.trimmed() == QLatin1String("S"))
        return QStringLiteral("REGADESAO");
    return QStringLiteral("EDITAL");
}

// The typed entity or month; empty is none.
std::optional<int> numero(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return Regional::StrToInt(t);
}

// Posted but unapplied rows show up in ChangeCount; a row still being edited does not, so it is
// tested apart and counts once something in it was modified. A closed dataset has nothing pending.
bool pendente(const TClientDataSet& cds)
{
    if (!cds.Active())
        return false;
    return cds.ChangeCount() > 0 || (EmEdicao(cds) && cds.Modified());
}

} // namespace TdmProcLic_ControleEdital_

// The highest number is taken over the whole table, not per entity or month as the registration up
// to 2024 does: 41 gives 42, an empty table gives 1. Nothing is reserved, so calls made before a
// row with the number is stored return the same one.
int TdmProcLic::ProximaSequenciaEdital()
{
    const Variant maior =
        Conexao()->ExecSQLScalar(QStringLiteral("SELECT MAX(NROSEQ_REMESSA) FROM GAVRO_CONTROLE_EDITAL"));
    return maior.isNull() ? 1 : int(maior.toInt64()) + 1;
}

bool TdmProcLic::ControleEditalPendente() const { return TdmProcLic_ControleEdital_::pendente(cdsControleEdital); }

void TdmProcLic::filtrarPreviaEdital(const QString& entidade, const QString& mes, const QString& arquivo)
{
    filtrarPreviaEditalAno(entidade, mes, arquivo, -1);
}

void TdmProcLic::filtrarPreviaEdital(const QString& entidade, const QString& mes, const QString& arquivo, int pacote)
{
    // A negative package becomes 0 (every package), because -1 would select the form up to 2024 in
    // filtrarPreviaEditalAno.
    filtrarPreviaEditalAno(entidade, mes, arquivo, pacote < 0 ? 0 : pacote);
}

// Works in a fixed order: refuse while edits are pending, clean up (2025 form), select the
// publications without a control row, append and apply them, then set the tab's filter. The first
// step must stay ahead of the rest because closing the dataset discards unapplied edits.
void TdmProcLic::filtrarPreviaEditalAno(const QString& entidade, const QString& mes, const QString& arquivo,
                                        int pacote)
{
    using namespace TdmProcLic_ControleEdital_;
    // Reopening the control for new rows would drop what was typed: the
    // window saves it first.
    if (ControleEditalPendente())
        throw Exception(kPendente);
    // The form is chosen by the sign of pacote, not by the exercise; the exercise itself is read
    // from QCliente below.
    const bool desde2025 = pacote >= 0;
    const std::optional<int> empresa = numero(entidade);
    const std::optional<int> mesEscolhido = numero(mes);
    if (!QCliente.Active())
        QCliente.Open();
    const int exercicio = Regional::StrToInt(QCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed());
    TFDConnection& conexao = *Conexao();

    // Has to run before the selection, whose NOT EXISTS would still find these rows and skip their
    // publications. The rows go by NUMLIC: a process with sequences 0, 5 and 6 in the exercise
    // loses all three rows, not just the one with 0.
    if (desde2025) {
        // A process given sequence 0 in the exercise is registered anew.
        conexao.ExecSQL(QStringLiteral("DELETE FROM GAVRO_CONTROLE_EDITAL WHERE EXTRACT(YEAR FROM DTPUB) = :ANO "
                                       "AND NUMLIC IN (SELECT G.NUMLIC FROM GAVRO_CONTROLE_EDITAL G "
                                       "WHERE G.NROSEQ_REMESSA = 0 AND EXTRACT(YEAR FROM G.DTPUB) = :ANO)"),
                        {Variant(qint64(exercicio))});
        conexao.ExecSQL(QStringLiteral("UPDATE GAVRO_CONTROLE_EDITAL SET REENVIO_PRIMEIRO_PCTE = 'N' "
                                       "WHERE REENVIO_PRIMEIRO_PCTE IS NULL OR TRIM(REENVIO_PRIMEIRO_PCTE) = ''"));
    }

    std::vector<Publicacao> novas;
    // Registration needs both an entity and a month. With either one empty, novas stays empty and
    // the call goes on to the filter.
    if (empresa && mesEscolhido) {
        TFDQuery q(&conexao);
        // Both conditions use the same parameter names, so the three bindings below serve either
        // form.
        q.setSQL(kSelecao + (desde2025 ? k2025 : kAte2024));
        q.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(*empresa);
        q.ParamByName(QStringLiteral("ANO")).setAsInteger(exercicio);
        q.ParamByName(QStringLiteral("MES")).setAsInteger(*mesEscolhido);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            Publicacao p;
            p.numlic = q.FieldByName(QStringLiteral("NUMLIC")).Value();
            p.proclic = q.FieldByName(QStringLiteral("PROCLIC")).Value();
            p.ano = q.FieldByName(QStringLiteral("ANO")).Value();
            p.codpubl = q.FieldByName(QStringLiteral("CODPUBL")).Value();
            p.nropubl = q.FieldByName(QStringLiteral("NROPUBL")).Value();
            p.dtpub = q.FieldByName(QStringLiteral("DTPUB")).Value();
            p.arquivo = arquivoDe(q.FieldByName(QStringLiteral("DESCMODLEI")).AsString(),
                                  q.FieldByName(QStringLiteral("REGISTROPRECO")).AsString(),
                                  q.FieldByName(QStringLiteral("CARONA")).AsString(), desde2025);
            const QDate data = q.FieldByName(QStringLiteral("DTPUB")).AsDate();
            // The 2025 selection also brings in publications of earlier years, and these are
            // placed in January: one of November 2024 in exercise 2025 gets month 1, one of March
            // 2025 keeps 3. The form up to 2024 takes the month of the date.
            p.mes = desde2025 && data.year() < exercicio ? 1 : data.month();
            novas.push_back(std::move(p));
        }
    }

    TClientDataSet& cds = cdsControleEdital;
    if (!novas.empty()) {
        // Up to 2024 the new rows of a month follow its highest sequence.
        std::map<int, Variant> sequencias;
        // The sequence is read once per month, before anything is appended, so all new rows of
        // that month share it. A highest sequence of 4 gives 5 to each of them; a month without
        // any sequence starts at 0.
        if (!desde2025)
            for (const Publicacao& p : novas)
                if (!sequencias.count(p.mes)) {
                    const Variant maior = conexao.ExecSQLScalar(
                        QStringLiteral("SELECT MAX(NROSEQ_REMESSA) FROM GAVRO_CONTROLE_EDITAL "
                                       "WHERE EMPRESA = :EMPRESA AND MES = :MES"),
                        {Variant(qint64(*empresa)), Variant(qint64(p.mes))});
                    sequencias[p.mes] = Variant(qint64(maior.isNull() ? 0 : maior.toInt64() + 1));
                }
        if (desde2025) {
            // While this is set, ValidaSequencia accepts every row, so half-filled new rows are
            // not checked against each other.
            m_preenchendoControle = true;
            cds.setIndexFieldNames(QStringLiteral("EMPRESA;MES;NUMLIC;PACOTE;NROSEQ_REMESSA"));
        }
        // Clears the flag on the way out even when appending or applying raises; left set, it
        // would switch off the sequence check for the rest of the instance's life.
        struct Fim {
            TdmProcLic& dm;
            ~Fim() { dm.m_preenchendoControle = false; }
        } fim{*this};

        cds.Close();
        // The filter of an earlier call is dropped before reopening, since it could hide rows
        // being appended here. The new filter is set at the end of the method.
        cds.setFiltered(false);
        cds.OnFilterRecord = nullptr;
        cds.Open();
        TField& campoPacote = cds.FieldByName(QStringLiteral("PACOTE"));
        for (const Publicacao& p : novas) {
            // A notice in the 2025 form becomes three rows, packages 1 to 3, alike but for PACOTE.
            // Other file kinds get a single row with PACOTE left unset, and so does a notice when
            // the exercise is 2024 or earlier.
            const bool pacotes = desde2025 && exercicio > 2024 && p.arquivo == QLatin1String("EDITAL");
            for (int pacoteNovo = 1; pacoteNovo <= (pacotes ? 3 : 1); ++pacoteNovo) {
                cds.Append();
                cds.FieldByName(QStringLiteral("CODIGO")).setAsInteger(0);
                cds.FieldByName(QStringLiteral("EMPRESA")).setAsInteger(*empresa);
                cds.FieldByName(QStringLiteral("NUMLIC")).setValue(p.numlic);
                cds.FieldByName(QStringLiteral("PROCLIC")).setValue(p.proclic);
                cds.FieldByName(QStringLiteral("ANO_PROCESSO")).setValue(p.ano);
                cds.FieldByName(QStringLiteral("CODPUBL")).setValue(p.codpubl);
                cds.FieldByName(QStringLiteral("NROPUBL")).setValue(p.nropubl);
                cds.FieldByName(QStringLiteral("DTPUB")).setValue(p.dtpub);
                cds.FieldByName(QStringLiteral("MES")).setAsInteger(p.mes);
                cds.FieldByName(QStringLiteral("ARQUIVO")).setAsString(p.arquivo);
                // In the 2025 form the sequence is not assigned here, and ValidaSequencia accepts
                // a row for as long as it is null.
                if (!desde2025)
                    cds.FieldByName(QStringLiteral("NROSEQ_REMESSA")).setValue(sequencias[p.mes]);
                if (pacotes) {
                    // PACOTE is kept read-only, so the lock is lifted just for this assignment and
                    // put back before the row is posted.
                    campoPacote.setReadOnly(false);
                    campoPacote.setAsInteger(pacoteNovo);
                    campoPacote.setReadOnly(true);
                    cds.FieldByName(QStringLiteral("REENVIO_PRIMEIRO_PCTE")).setAsString(QStringLiteral("N"));
                }
                cds.Post();
            }
        }
        // The new rows are written at once; a refused one is told by the
        // reconcile handler and selected again by the next "Filtrar".
        cds.ApplyUpdates(-1);
        // Closing drops refused rows from the change log. If they stayed, ControleEditalPendente
        // would report them and the next filter call would raise instead of selecting them again.
        // Reopening then reads what was really stored.
        cds.Close();
        m_preenchendoControle = false;
        cds.Open();
    }

    cds.setFiltered(false);
    const std::optional<int> pacoteFiltro = desde2025 && pacote > 0 ? std::optional<int>(pacote) : std::nullopt;
    const QString arquivoFiltro = arquivo.trimmed();
    // The handler outlives this call, so the criteria are captured by value. An absent criterion
    // accepts every row.
    cds.OnFilterRecord = [empresa, mesEscolhido, arquivoFiltro, pacoteFiltro](TDataSet& ds, bool& aceita) {
        auto igual = [&ds](const char* campo, int valor) {
            // A null field matches no chosen number: with package 2 selected, rows without a
            // package are hidden.
            const TField& f = ds.FieldByName(QString::fromLatin1(campo));
            return !f.IsNull() && f.AsInteger() == valor;
        };
        aceita = (!empresa || igual("EMPRESA", *empresa)) && (!mesEscolhido || igual("MES", *mesEscolhido))
                 && (!pacoteFiltro || igual("PACOTE", *pacoteFiltro))
                 && (arquivoFiltro.isEmpty()
                     || ds.FieldByName(QStringLiteral("ARQUIVO")).AsString() == arquivoFiltro);
    };
    cds.setFiltered(true);
}

// Keeps different packages of one process out of the same submission. If package 1 of a process
// has sequence 7, typing 7 on its package 2 row shows the message and returns false, while 7 on
// another process's row is accepted. The typed value is not changed here; the caller acts on the
// result.
bool TdmProcLic::ValidaSequencia()
{
    TClientDataSet& cds = cdsControleEdital;
    if (m_preenchendoControle || !cds.Active())
        return true;
    const TField& seq = cds.FieldByName(QStringLiteral("NROSEQ_REMESSA"));
    if (seq.IsNull() || seq.AsInteger() <= 0)
        return true;
    const int sequencia = seq.AsInteger();
    const Variant numlic = cds.FieldByName(QStringLiteral("NUMLIC")).Value();
    const TField& campoPacote = cds.FieldByName(QStringLiteral("PACOTE"));
    const int p0 = campoPacote.IsNull() ? 0 : campoPacote.AsInteger();
    // On the current row, a null package or one other than 1 and 2 counts as 3. On the compared
    // rows below, a package outside 1 to 3 is passed over instead.
    const int p = p0 == 1 || p0 == 2 ? p0 : 3;
    const TBookmark proprio = cds.GetBookmark();

    // Every row, whatever the tab's filter shows.
    TClientDataSet outras;
    // The clone has its own position, so the loop does not move the current row of the control.
    outras.CloneCursor(cds, true);
    const TField& oSeq = outras.FieldByName(QStringLiteral("NROSEQ_REMESSA"));
    const TField& oNumlic = outras.FieldByName(QStringLiteral("NUMLIC"));
    const TField& oPacote = outras.FieldByName(QStringLiteral("PACOTE"));
    for (outras.First(); !outras.Eof(); outras.Next()) {
        // The current row is not compared with itself. With a null bookmark no row is left out.
        if (!proprio.isNull() && outras.GetBookmark().record == proprio.record)
            continue;
        // A null NUMLIC on either side never clashes, since it identifies no process.
        if (oSeq.IsNull() || oSeq.AsInteger() != sequencia || numlic.isNull() || oNumlic.IsNull()
            || !(oNumlic.Value() == numlic))
            continue;
        const int q = oPacote.IsNull() ? 0 : oPacote.AsInteger();
        if (q < 1 || q > 3 || q == p)
            continue;
        // The lower package is named first whichever row is current: 3 against 1 reads "1ª e 3ª".
        const int menor = std::min(p, q), maior = std::max(p, q);
        const QString texto =
            QStringLiteral("Não pode ter na mesma remessa pacotes da %1ª e %2ª remessa da mesma licitação!");
        Mostra_Mensagem(texto.arg(menor).arg(maior), mtInformation, {mbOK});
        return false;
    }
    return true;
}
