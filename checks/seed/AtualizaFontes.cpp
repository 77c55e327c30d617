// The funding-source seed: the frame, the table of state blocks and the six
// row writers. The blocks themselves are in checks/seed/<UF>.cpp.
#include "checks/TVerificacoesCadastro.h"
#include "checks/seed/BlocosFontes.h"
#include "checks/seed/TExecutorFontes.h"
#include "core/FuncoesMensagens.h"
#include "log/TLogDB.h"
#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

namespace AtualizaFontes_ {

// Ties a state to its block. ATUALIZA_FONTES and UFsAtualizaFontes read the same table, so a state
// added to it is both run and listed.
struct TBlocoFontes {
    const char* uf;
    void (*bloco)(TExecutorFontes&);
};

// In this order; a state's block runs only on a client base of that state.
const TBlocoFontes kBlocos[] = {
    {"CE", Fontes_CE}, {"RN", Fontes_RN}, {"RR", Fontes_RR}, {"PB", Fontes_PB}, {"PI", Fontes_PI},
    {"TO", Fontes_TO}, {"SE", Fontes_SE}, {"BA", Fontes_BA}, {"AL", Fontes_AL}, {"SP", Fontes_SP},
    {"PA", Fontes_PA}, {"PE", Fontes_PE}, {"MG", Fontes_MG}, {"RO", Fontes_RO}, {"RS", Fontes_RS},
    {"GO", Fontes_GO}, {"MA", Fontes_MA}, {"MT", Fontes_MT}, {"MS", Fontes_MS}, {"AM", Fontes_AM},
};

// Pads to at least three digits by way of the number: "7" and "007" both give "007", while "1234"
// stays as it is.
QString tresDigitos(const QString& codigo)
{
    return QStringLiteral("%1").arg(Regional::StrToInt64(codigo.trimmed()), 3, 10, QLatin1Char('0'));
}

// Null and blank count alike here. The writers' plain tests on an optional do not: there an empty
// text is still a known text and gets written.
bool branco(const std::optional<QString>& s) { return !s || s->trimmed().isEmpty(); }

} // namespace AtualizaFontes_

QStringList TVerificacoesCadastro::UFsAtualizaFontes()
{
    QStringList ufs;
    for (const AtualizaFontes_::TBlocoFontes& b : AtualizaFontes_::kBlocos)
        ufs << QString::fromLatin1(b.uf);
    return ufs;
}

// Runs the STN sources and then the state's block, and leaves the outcome in VErros, empty when
// all went well. Exceptions of the update itself are caught and shown here; a row that fails
// inside a writer is noted in VErros by the writer and does not stop the block.
void TVerificacoesCadastro::ATUALIZA_FONTES()
{
    // A clean run must not hand back the error of the one before.
    VErros.clear();
    TExecutorFontes x(*this);
    std::shared_ptr<ILogDB> log;
    try {
        ATUALIZA_FONTE_STN();
        // The log comes only after ATUALIZA_FONTE_STN. If that step throws, log is still null and
        // the summary row below is skipped.
        log = NewLogDB(&Conexao);
        log->logDesligado();
        for (const AtualizaFontes_::TBlocoFontes& b : AtualizaFontes_::kBlocos)
            if (UF == QLatin1String(b.uf))
                x.Transacao([&] { b.bloco(x); });
    } catch (const std::exception& e) {
        VErros = QStringLiteral("Atualizando Fontes ") + QChar(13) + QStringLiteral("Erro: ") + MensagemFontes(e);
        Mensagem_OK(VErros, mtError);
    }
    // What was left for want of a text is told, after any error.
    const QString faltam = x.TextoSemTexto();
    if (!faltam.isEmpty())
        VErros = VErros.isEmpty() ? faltam : VErros + QChar(13) + faltam;
    try {
        // The connection's own audit is off; one row tells what the run did.
        if (log)
            log->addTextoLog(QStringLiteral("Atualização das fontes de recurso: UF %1, exercício %2. %3")
                                 .arg(UF, Mexer, VErros.isEmpty() ? QStringLiteral("Concluída.") : VErros),
                             TAcaoLogDB::EXECUTOU, QStringLiteral("FONTES"), FDB);
    } catch (const std::exception&) {
        // The summary is not worth a failure of its own.
    }
    // The log was made on Conexao, so it is let go before the connections are closed.
    log.reset();
    FechaConexoes();
}

qint64 TVerificacoesCadastro::NovaChaveFontes(const QString& tabela)
{
    // The table's generator, skipping a value a row already holds; the
    // table's name is one of the six of the seed (NomeTabelaFonte).
    for (;;) {
        // The generator is asked again on each pass: if it gives 41 and a row already has that
        // key, the next pass tries the next value.
        const qint64 chave = Conexao.ExecSQLScalar(QStringLiteral("SELECT ID FROM GEN_PK(:T, 1)"), {Variant(tabela)})
                                 .toInt64();
        // A table or column name cannot be a bound parameter, so it is put into the text: FONRO is
        // checked by its column PK_FONRO.
        const Variant usada = Conexao.ExecSQLScalar(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PK_%1 = :K").arg(tabela), {Variant(chave)});
        if (usada.toInt64() == 0)
            return chave;
    }
}

// Fills the key and the base number of a row just opened by Append or Insert. It does not post;
// the caller still has its own fields to set.
void TVerificacoesCadastro::NovaLinhaFontes(const QString& tabela)
{
    CDSAUX.FieldByName(QStringLiteral("PK_") + tabela).setAsLargeInt(NovaChaveFontes(tabela));
    CDSAUX.FieldByName(QStringLiteral("DB")).setAsInteger(FDB);
}

void TVerificacoesCadastro::AplicaFontes()
{
    if (CDSAUX.ApplyUpdates(-1) == 0)
        return;
    // The refused row is dropped, and said: a silent gap would read as done.
    QString erro;
    // The writers apply after each Post, so the refused change is looked for among few. The
    // message is copied before the change is cancelled, and the loop stops there because
    // cancelling alters the list of pending changes.
    for (const TClientDataSet::TPendingChange& c : CDSAUX.PendingChanges()) {
        const QString e = CDSAUX.ChangeError(c);
        if (!e.isEmpty()) {
            erro = e;
            CDSAUX.CancelChange(c);
            break;
        }
    }
    VErros = QStringLiteral("Erro :") + erro;
}

// Notes the error and takes CDSAUX out of an edit or insert that never reached Post. It does not
// throw again, so the writer returns and the block goes on with its next row.
void TVerificacoesCadastro::DesfazFontes(const std::exception& e)
{
    VErros = QStringLiteral("Erro :") + MensagemFontes(e);
    try {
        if (CDSAUX.Active() && CDSAUX.State() != TDataSetState::dsBrowse)
            CDSAUX.Cancel();
    } catch (const std::exception&) {
        // Leaving the row: the next one starts from browsing.
    }
}

// The common path of four writers: find the row in CDSAUX, edit or append, let campos fill the
// fields, post and apply. CDSAUX must already be open on that table. False means only that the row
// is missing and there is no text to create it with; a database error still returns true, with its
// message in VErros.
bool TVerificacoesCadastro::GravaFontes(const QString& tabela, const QString& chave, const Variant& valor,
                                        bool temTexto, const std::function<void()>& campos)
{
    try {
        bool achou = false;
        if (tabela == QLatin1String("FONRO")) {
            // By value: "0000" is 0, and codes pass 2^31.
            const qint64 n = valor.toInt64();
            // The scan stops on the matching row and leaves the cursor there, since Edit below
            // works on the current row.
            for (CDSAUX.First(); !CDSAUX.Eof(); CDSAUX.Next())
                if (Regional::TryStrToInt64(CDSAUX.FieldByName(chave).AsString().trimmed()) == n) {
                    achou = true;
                    break;
                }
        } else {
            achou = CDSAUX.Locate(chave, valor);
        }
        if (achou) {
            CDSAUX.Edit();
        } else {
            // Decided before Append, so a row that cannot be written leaves CDSAUX browsing.
            if (!temTexto)
                return false;
            CDSAUX.Append();
            NovaLinhaFontes(tabela);
        }
        campos();
        CDSAUX.Post();
        AplicaFontes();
    } catch (const std::exception& e) {
        DesfazFontes(e);
    }
    return true;
}

// Table and key column share their name, hence the name passed twice. Without a description an
// existing row keeps the text it has.
bool TVerificacoesCadastro::ATUALIZA_FONTES_Grava_FONINDUSO(const QString& codigo,
                                                            const std::optional<QString>& descricao)
{
    return GravaFontes(QStringLiteral("FONINDUSO"), QStringLiteral("FONINDUSO"), Variant(codigo), bool(descricao),
                       [&] {
                           CDSAUX.FieldByName(QStringLiteral("FONINDUSO")).setAsString(codigo);
                           if (descricao)
                               CDSAUX.FieldByName(QStringLiteral("DESCRICAO")).setAsString(*descricao);
                       });
}

bool TVerificacoesCadastro::ATUALIZA_FONTES_Grava_FONGRUPO(const QString& codigo, const QString& tipo,
                                                           const std::optional<QString>& descricao)
{
    return GravaFontes(QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPO"), Variant(codigo), bool(descricao), [&] {
        CDSAUX.FieldByName(QStringLiteral("FONGRUPO")).setAsString(codigo);
        if (descricao)
            CDSAUX.FieldByName(QStringLiteral("FONGRUPODESC")).setAsString(*descricao);
        // The type is written even when there is no description. A blank one becomes null, so it
        // also clears the type of an existing row.
        TField& t = CDSAUX.FieldByName(QStringLiteral("FONTIPO"));
        if (tipo.trimmed().isEmpty())
            t.Clear();
        else
            t.setAsString(tipo);
    });
}

// Type and VINCULADO are written on existing rows too, with or without a description; only the
// text is kept when none is given.
bool TVerificacoesCadastro::ATUALIZA_FONTES_Grava_FONCODIGO(const QString& codigo, const QString& tipo,
                                                            const std::optional<QString>& descricao,
                                                            const QString& vinculado)
{
    return GravaFontes(QStringLiteral("FONCODIGO"), QStringLiteral("FONCODIGO"), Variant(codigo), bool(descricao),
                       [&] {
                           CDSAUX.FieldByName(QStringLiteral("FONCODIGO")).setAsString(codigo);
                           CDSAUX.FieldByName(QStringLiteral("TIPO")).setAsString(tipo);
                           if (descricao)
                               CDSAUX.FieldByName(QStringLiteral("FONCODIGODESC")).setAsString(*descricao);
                           CDSAUX.FieldByName(QStringLiteral("VINCULADO")).setAsString(vinculado);
                       });
}

bool TVerificacoesCadastro::ATUALIZA_FONTES_Grava_FONRO(const QString& codigo, const std::optional<QString>& descricao)
{
    try {
        // The conversion happens before GravaFontes and its own catch, which is why this method
        // has one as well: a code that is not a number is noted as an error and the block goes on.
        const Variant n(Regional::StrToInt64(codigo.trimmed()));
        // The column is text here, as the referencing tables hold it: the
        // code is kept as written and found by its value.
        return GravaFontes(QStringLiteral("FONRO"), QStringLiteral("FONRO"), n, bool(descricao), [&] {
            // Also rewrites a row found by value: if the base has "12" and the list "0012", the
            // row ends up with "0012".
            CDSAUX.FieldByName(QStringLiteral("FONRO")).setAsString(codigo);
            if (descricao)
                CDSAUX.FieldByName(QStringLiteral("DESCRICAO")).setAsString(*descricao);
        });
    } catch (const std::exception& e) {
        DesfazFontes(e);
        return true;
    }
}

qint64 TVerificacoesCadastro::ChaveGrupoFontes(const QString& grupo)
{
    // MIN gives one value even when several rows share the group, and null when there is none.
    // Null becomes 0, which the caller takes as no key.
    const Variant k = Conexao.ExecSQLScalar(QStringLiteral("SELECT MIN(PK_VINGRUPO) FROM VINGRUPO WHERE VINGRUPO = :G ")
                                                + FiltroDB(QString(), QStringLiteral("AND")),
                                            {Variant(grupo)});
    return k.isNull() ? 0 : k.toInt64();
}

// Group and code are used as they come, without the padding to three digits done for VINGRUPO, and
// CDSAUX must already be open with both columns.
bool TVerificacoesCadastro::ATUALIZA_FONTES_Grava_VINCODIGO(const QString& grupo, const QString& codigo,
                                                            const std::optional<QString>& nome)
{
    try {
        if (CDSAUX.Locate(QStringLiteral("VINGRUPO;VINCODIGO"), std::vector<Variant>{Variant(grupo), Variant(codigo)})) {
            CDSAUX.Edit();
        } else {
            if (!nome)
                return false;
            CDSAUX.Insert();
            CDSAUX.FieldByName(QStringLiteral("VINGRUPO")).setAsString(grupo);
            CDSAUX.FieldByName(QStringLiteral("VINCODIGO")).setAsString(codigo);
            // A key the database has not given yet, and the group's own row.
            NovaLinhaFontes(QStringLiteral("VINCODIGO"));
            // Only a new row gets the link to its group. When the group has no row, the field is
            // left unset.
            if (const qint64 g = ChaveGrupoFontes(grupo))
                CDSAUX.FieldByName(QStringLiteral("FK_VINGRUPO")).setAsLargeInt(g);
        }
        if (nome)
            CDSAUX.FieldByName(QStringLiteral("VINCODIGONOME")).setAsString(*nome);
        CDSAUX.Post();
        AplicaFontes();
    } catch (const std::exception& e) {
        DesfazFontes(e);
    }
    return true;
}

// Writes two rows, the group in VINGRUPO and then its code in VINCODIGO, opening CDSAUX anew for
// each; it is left on the VINCODIGO query. Each step has its own catch, so a failure on the group
// does not keep the code from being tried. False tells that one of the two rows was missing and
// had no name to be created with.
bool TVerificacoesCadastro::ATUALIZA_FONTES_Grava_VINGRUPO(const QString& grupo, const std::optional<QString>& nomeGrupo,
                                                           const std::optional<QString>& nomeCodigo,
                                                           const QString& codigo, const std::optional<QString>& detalhe)
{
    using namespace AtualizaFontes_;
    bool gravou = true;
    QString G;
    qint64 chaveGrupo = 0;
    try {
        G = tresDigitos(grupo);
        CDSAUX.Close();
        // G comes out of a number through tresDigitos, so it can stand between quotes in the text;
        // the raw argument could not.
        CDSAUX.setCommandText(QStringLiteral("SELECT * FROM VINGRUPO WHERE VINGRUPO= '") + G + QStringLiteral("'  ")
                              + FiltroDB(QString(), QStringLiteral("AND")));
        CDSAUX.Open();
        if (CDSAUX.IsEmpty()) {
            if (nomeGrupo) {
                CDSAUX.Append();
                NovaLinhaFontes(QStringLiteral("VINGRUPO"));
            } else {
                gravou = false;
            }
        } else {
            CDSAUX.First();
            CDSAUX.Edit();
        }
        // Still browsing means that the group is missing and has no name, so there is nothing to
        // post.
        if (CDSAUX.State() != TDataSetState::dsBrowse) {
            CDSAUX.FieldByName(QStringLiteral("VINGRUPO")).setAsString(G);
            if (nomeGrupo)
                CDSAUX.FieldByName(QStringLiteral("VINGRUPONOME")).setAsString(*nomeGrupo);
            CDSAUX.Post();
            AplicaFontes();
        }
        // Read after the row is applied. If no row is left, the key stays 0 and the code below
        // gets no link.
        if (!CDSAUX.IsEmpty())
            chaveGrupo = CDSAUX.FieldByName(QStringLiteral("PK_VINGRUPO")).AsLargeInt();
    } catch (const std::exception& e) {
        DesfazFontes(e);
    }
    try {
        G = tresDigitos(grupo);
        // A blank code becomes "000": group "5" without a code is written as "005" and "000".
        const QString C = codigo.trimmed().isEmpty() ? QStringLiteral("000") : tresDigitos(codigo);
        // A blank code name gives way to the group's name, and a blank detail further down to the
        // name chosen here.
        const std::optional<QString> nome = branco(nomeCodigo) ? nomeGrupo : nomeCodigo;
        CDSAUX.Close();
        CDSAUX.setCommandText(QStringLiteral("SELECT * FROM VINCODIGO WHERE VINGRUPO='") + G
                              + QStringLiteral("' AND VINCODIGO='") + C + QStringLiteral("' ")
                              + FiltroDB(QString(), QStringLiteral("AND")));
        CDSAUX.Open();
        if (CDSAUX.IsEmpty()) {
            if (!nome)
                return false;
            CDSAUX.Append();
            NovaLinhaFontes(QStringLiteral("VINCODIGO"));
        } else {
            CDSAUX.First();
            CDSAUX.Edit();
        }
        CDSAUX.FieldByName(QStringLiteral("VINGRUPO")).setAsString(G);
        CDSAUX.FieldByName(QStringLiteral("VINCODIGO")).setAsString(C);
        if (nome) {
            CDSAUX.FieldByName(QStringLiteral("VINCODIGONOME")).setAsString(*nome);
            CDSAUX.FieldByName(QStringLiteral("DETALHAMENTO")).setAsString(branco(detalhe) ? *nome : *detalhe);
        }
        CDSAUX.FieldByName(QStringLiteral("PADRAO")).setAsString(QStringLiteral("S"));
        // Fills only an empty link, so a code already tied to a group row keeps that tie.
        if (chaveGrupo > 0 && CDSAUX.FieldByName(QStringLiteral("FK_VINGRUPO")).IsNull())
            CDSAUX.FieldByName(QStringLiteral("FK_VINGRUPO")).setAsLargeInt(chaveGrupo);
        CDSAUX.Post();
        AplicaFontes();
    } catch (const std::exception& e) {
        DesfazFontes(e);
    }
    return gravou;
}
