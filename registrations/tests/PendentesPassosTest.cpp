/*
 * Checks, step by step, which rows the pending-process query of TdmProcLic lists for a small
 * database built inside the test. A table of cases pairs a step with a function that inserts
 * processes, submissions and saved packages, and with the exact rows expected back as text. The
 * parameterized test builds a fresh base for a case, fills it, lets PrepararConsultaPasso set up
 * the query, opens it and compares the two lists in order. Two plain tests follow: one looks at
 * how the statement carries its values, the other at columns that the text rows leave out.
 */
#include "fixtures/pendentes/PendentesFixtura.h"

#include "platform/testkit/Printers.h"

#include <gtest/gtest.h>

#include <functional>

namespace PendentesPassosTest_ {

using namespace PendentesFixtura;
using P = TdmProcLic::TPassoPendente;

// These titles form the last column of an expected row and are compared character by character,
// accents included, so a changed title in the query has to be changed here too.
const QString T0 = QStringLiteral("#0 - Processos da Remessa em Alteração");
// The year inside this text is that of the events in the EvicExercicioAnterior case, one before
// that case's exercicio of 2026.
const QString T1041 = QStringLiteral("#10.4.1 - Evento Imprevisível - EDITAL Anulado 2025");
const QString T1071 = QStringLiteral("#10.7.1 - Evento Imprevisível - EDITAL Revogado 2025");
const QString T101 = QStringLiteral("#10.1 - Cadastro Inicial do Pacote 1 (Publicação) do EDITAL");
const QString T103 = QStringLiteral("#10.3 - Anulação do Pacote 1 (Publicação) do EDITAL");
const QString T104 = QStringLiteral("#10.4 - Revogação do Pacote 1 (Publicação) do EDITAL");
// The number does not identify a step by itself: #10.4 is also the revocation title in T104, so
// the wording after it has to match as well.
const QString TEvic4 = QStringLiteral("#10.4 - Evento Imprevisível - EDITAL Anulado");
const QString TEvic5 = QStringLiteral("#10.5 - Evento Imprevisível - EDITAL Deserto");
const QString TEvic6 = QStringLiteral("#10.6 - Evento Imprevisível - EDITAL Fracassado");
const QString TEvic7 = QStringLiteral("#10.7 - Evento Imprevisível - EDITAL Revogado");
const QString T102 = QStringLiteral("#10.2 - Retificação de Pacote 1 (Publicação) do EDITAL");
const QString T1021 = QStringLiteral("#10.2.1 - Reabertura de fase (retificação) p/Pacote 1 (Publicação) do EDITAL");
const QString T201 = QStringLiteral("#20.1 - Cadastro Inicial do Pacote 2 (Julgamento/Habilitação) do EDITAL");
const QString T202 = QStringLiteral("#20.2 - Retificação de Pacote 2 (Julgamento/Habilitação) do EDITAL");
const QString T2021 =
    QStringLiteral("#20.2.1 - Reabertura de fase (retificação) p/Pacote 2 (Julgamento/Habilitação) do EDITAL");
const QString T301 = QStringLiteral("#30.1 - Cadastro Inicial do Pacote 3 (Encerramento) do EDITAL");
const QString T302 = QStringLiteral("#30.2 - Retificação de Pacote 3 (Encerramento) do EDITAL");
const QString T90 = QStringLiteral("#90 - Fase de Itens - Outras Modalidades");
const QString T94 = QStringLiteral("#94 - Evento Imprevisível - DISPENSA Anulada");
const QString T97 = QStringLiteral("#97 - Evento Imprevisível - DISPENSA Revogada");
const QString T99 = QStringLiteral("#99 - Migração Remessa do Controle Edital");

// Values for tipoCadastro, written with their leading digit and full text. The steps tell them
// apart: a saved event with Retif's text is left out of EvicExercicioAnterior, while Anulacao and
// Revogacao are listed.
const QString Retif = QStringLiteral("2 - Retificação");
const QString Anulacao = QStringLiteral("3 - Anulação");
const QString Revogacao = QStringLiteral("4 - Revogação");
const QString Habilitacao = QStringLiteral("2 - Habilitação antes do julgamento");
// Expected note when package 2 falls due again because package 1 was reopened after it.
const QString Reaberto =
    QStringLiteral("Caracteriza cadastro inicial pois foi reenviado pacote 1 em retificação/modificação");

// The day comes before the month, so d(9, 2) is 9 February 2026. The default year equals the
// default exercicio of a case; cases for 2025 have to pass the year themselves.
QDate d(int dia, int mes, int ano = 2026) { return QDate(ano, mes, dia); }

// Builds one expected row in the layout that linhas() gives for a query row: seven fields joined
// by " | ". An invalid date becomes an empty field, not a dropped one, so r("000006/26", "EDITAL",
// 1, {}, "", "", T101) still has seven fields, three of them empty in the middle. Keep arquivo to
// plain ASCII, because it is read as Latin-1, unlike the accented notes that reach QString
// directly.
QString r(const QString& proclic, const char* arquivo, int pacote, const QDate& data, const QString& remessa,
          const QString& alteracoes, const QString& titulo)
{
    // Capital MM is the month in Qt's date formats; lower case mm would give minutes.
    return QStringList{proclic,  QString::fromLatin1(arquivo), QString::number(pacote),
                       data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                       remessa, alteracoes, titulo}
        .join(QStringLiteral(" | "));
}

using Monta = std::function<void(TFDConnection&)>;

// One row of the case table. It is filled by position, so the order of the fields matters: a case
// that needs its own parametros must also spell out exercicio, as MigracaoControleEdital does with
// 2026.
struct Caso {
    // Becomes part of the test's name, so it must be unique in the table and hold just letters,
    // digits and underscores, or GoogleTest refuses it.
    const char* nome;
    P passo;
    Monta monta;
    // Rows in the order the query must return them. An empty list means the step must list
    // nothing.
    QStringList esperado;
    // Handed to the Base constructor before monta runs, so the whole case lives in this year.
    int exercicio = 2026;
    TdmProcLic::TParametrosPasso parametros = padrao();

    // Static, so that it can serve as the default of parametros and also as a starting point for
    // tests that change one or two values.
    static TdmProcLic::TParametrosPasso padrao()
    {
        TdmProcLic::TParametrosPasso p;
        p.Empresa = 1;
        p.Db = -1;
        p.Ambiente = QStringLiteral("PRODUCAO");
        return p;
    }
};

// Submissions 1 to 4 of production and 1 of the test environment.
void remessas(TFDConnection& c)
{
    // The key and the number are equal here, so these submissions cannot show which of the two a
    // column holds; the one below can, with key 9 and number 1.
    for (int n = 1; n <= 4; ++n)
        Base::insere(c, Remessa{n, n});
    Base::insere(c, Remessa{9, 1, QStringLiteral("TESTE")});
}

// A process with a single publication of kind 1, dated 9 February unless told otherwise. Cases
// start from it and change the one or two fields under test, which leaves the rest at the
// fixture's defaults.
Processo pub(int pk, const QString& proclic, const QDate& dtpub = d(9, 2))
{
    Processo p{pk, proclic};
    p.publicacoes = {{1, dtpub}};
    return p;
}

// Saves a package of p under the submission whose key is remessa. The process number, key and comp
// are copied from p at the time of the call, so set comp on the process first. Rectification
// fields such as houveRetif and dtretif are not copied; a case that needs them sets them on the
// result.
Salvo salvo(qint64 pk, qint64 remessa, const Processo& p, int pacote, const QDate& dataPacote)
{
    Salvo s{pk, remessa, p.proclic, p.pk};
    s.pacote = pacote;
    s.dataPacote = dataPacote;
    // Takes the status the process has now, not the one it had when the package would have been
    // sent.
    s.comp = p.comp;
    return s;
}

const std::vector<Caso>& casos()
{
    // Built once, on the first call, and then shared. Inside the lambdas c is the connection and
    // hides the list of the same name. Most cases mix processes that must appear with near copies
    // that differ in one condition and must not.
    static const std::vector<Caso> c = {
        {"Pacote1Inicial", P::Pacote1Inicial,
         [](TFDConnection& c) {
             remessas(c);
             Base::insere(c, pub(1, "000001/26"));
             // Three publications, on 3, 12 and 20 February, the last one marked "N". The row is
             // expected with 12/02: the latest date among those not marked.
             Processo duas = pub(2, "000002/26", d(3, 2));
             duas.publicacoes.push_back({2, d(12, 2)});
             duas.publicacoes.push_back({3, d(20, 2), QStringLiteral("N")});
             Base::insere(c, duas);
             Processo obra = pub(3, "000003/26");
             // The process differs from the first one just in obra, which is enough to keep it off
             // the list.
             obra.obra = QStringLiteral("5");
             Base::insere(c, obra);
             Processo anulado = pub(4, "000004/26");
             // Status 4 is the annulled one, as the event cases show, and it takes the process out
             // of the initial step.
             anulado.comp = QStringLiteral("4");
             Base::insere(c, anulado);
             Processo enviado = pub(5, "000005/26");
             Base::insere(c, enviado);
             Base::insere(c, salvo(50, 1, enviado, 1, d(9, 2)));
             // Without a publication the process is still expected, with an empty date.
             Base::insere(c, Processo{6, "000006/26"});
             Processo retificado = pub(7, "000007/26");
             // Marked as rectified, but nothing was sent before, so it still counts as a first
             // registration and the row carries a note saying so.
             retificado.houveRetif = QStringLiteral("S");
             retificado.dtretif = d(9, 2);
             retificado.tipoCadastro = Retif;
             Base::insere(c, retificado);
             Processo semMarca = pub(8, "000008/26");
             semMarca.marcaTce = false;
             Base::insere(c, semMarca);
             Processo semAbertura = pub(9, "000009/26");
             // Without datae the process must not appear, although its publication is in order.
             semAbertura.datae = QDate();
             Base::insere(c, semAbertura);
             Processo antigo = pub(10, "000010/24");
             // Opened in 2024 and still without dthom, so it remains pending in 2026. Its copy
             // below gets a dthom in 2024 and must drop out.
             antigo.datae = d(2, 5, 2024);
             antigo.dtreal = QDate();
             antigo.ano = QStringLiteral("2024");
             Base::insere(c, antigo);
             Processo encerradoAntes = antigo;
             encerradoAntes.pk = 11;
             encerradoAntes.proclic = QStringLiteral("000011/24");
             encerradoAntes.dthom = d(1, 12, 2024);
             Base::insere(c, encerradoAntes);
             Processo outraEntidade = pub(12, "000012/26");
             // Belongs to company 2 while the parameters ask for company 1.
             outraEntidade.empresa = 2;
             Base::insere(c, outraEntidade);
             Processo soTeste = pub(13, "000013/26");
             Base::insere(c, soTeste);
             // Submission 9 is of the test environment. Since the parameters name PRODUCAO, this
             // saved package must not hide the process, unlike package 50 above, which does hide
             // process 5.
             Base::insere(c, salvo(130, 9, soTeste, 1, d(9, 2)));
             Processo dispensa = pub(14, "000014/26");
             dispensa.modalidade = Dispensa;
             Base::insere(c, dispensa);
         },
         {r("000010/24", "EDITAL", 1, d(9, 2), "", "", T101), r("000001/26", "EDITAL", 1, d(9, 2), "", "", T101),
          r("000002/26", "EDITAL", 1, d(12, 2), "", "", T101), r("000006/26", "EDITAL", 1, {}, "", "", T101),
          r("000007/26", "EDITAL", 1, d(9, 2), "",
            "NOTA: arquivo não caracteriza como retificação por não existir remessa anterior", T101),
          r("000013/26", "EDITAL", 1, d(9, 2), "", "", T101)}},

        // Modality first: an unenforceability with price registration and
        // adhesion is a waiver file in 2025, no package step takes it.
        {"Pacote1InicialModalidade2025", P::Pacote1Inicial,
         [](TFDConnection& c) {
             // The same process is listed as 000001/25 by OutrasModalidades2025, so the two cases
             // together check that it lands in one step and not in both.
             Processo inex = pub(1, "000001/25", d(10, 2, 2025));
             inex.modalidade = Inexigibilidade;
             inex.registroPreco = inex.carona = QStringLiteral("S");
             inex.dtreal = d(10, 1, 2025);
             Base::insere(c, inex);
         },
         {},
         2025},

        {"Pacote1Retificacao", P::Pacote1Retificacao,
         [](TFDConnection& c) {
             remessas(c);
             const auto retificado = [](int pk, const char* proclic) {
                 Processo p = pub(pk, QString::fromLatin1(proclic));
                 p.houveRetif = QStringLiteral("S");
                 p.dtretif = d(9, 2);
                 p.tipoCadastro = Retif;
                 return p;
             };
             const Processo a = retificado(1, "000001/26");
             Base::insere(c, a);
             // Sent with 5 February while the publication now says 9 February. The note quotes the
             // older date and its submission: "Dt.Pacote anterior: 05/02 (rem. nº 1); ".
             Base::insere(c, salvo(10, 1, a, 1, d(5, 2)));
             // Once its rectification is saved it is not listed again.
             const Processo b = retificado(2, "000002/26");
             Base::insere(c, b);
             Base::insere(c, salvo(20, 1, b, 1, d(5, 2)));
             Salvo retificacao = salvo(21, 2, b, 1, d(9, 2));
             // salvo() leaves this unset. With it the saved package stands as the rectification
             // itself, dated like the process.
             retificacao.houveRetif = QStringLiteral("S");
             Base::insere(c, retificacao);
             // Package 2 went out since.
             const Processo cc = retificado(3, "000003/26");
             Base::insere(c, cc);
             Base::insere(c, salvo(30, 1, cc, 1, d(5, 2)));
             Base::insere(c, salvo(31, 2, cc, 2, d(20, 2)));
             // Same date as sent: an empty note.
             const Processo dd = retificado(4, "000004/26");
             Base::insere(c, dd);
             Base::insere(c, salvo(40, 1, dd, 1, d(9, 2)));
             // Rectified on another day than the publication's.
             Processo e = retificado(5, "000005/26");
             // The publication is still of 9 February, so the dates differ and this step must skip
             // the process.
             e.dtretif = d(10, 2);
             Base::insere(c, e);
             Base::insere(c, salvo(50, 1, e, 1, d(5, 2)));
         },
         {r("000001/26", "EDITAL", 1, d(9, 2), "1", "Dt.Pacote anterior: 05/02 (rem. nº 1); ", T102),
          r("000004/26", "EDITAL", 1, d(9, 2), "1", "", T102)}},

        {"Pacote1Reabertura", P::Pacote1Reabertura,
         [](TFDConnection& c) {
             remessas(c);
             Processo a = pub(1, "000001/26");
             a.sessao = true;
             a.comp = QStringLiteral("3");
             a.dtjulgamento = d(20, 2);
             // The dates run 9 February for the publication, 20 February for the judgement and 1
             // March for the closing, and a package is saved for each. Here the rectification
             // falls on the publication date, so the note speaks of package 1 alone.
             a.dthom = d(1, 3);
             a.houveRetif = QStringLiteral("S");
             a.dtretif = d(9, 2);
             a.tipoCadastro = Retif;
             Base::insere(c, a);
             Base::insere(c, salvo(10, 1, a, 1, d(9, 2)));
             Base::insere(c, salvo(11, 2, a, 2, d(20, 2)));
             Base::insere(c, salvo(12, 3, a, 3, d(1, 3)));
             // Rectified after the closing: every package again.
             Processo b = a;
             b.pk = 2;
             b.proclic = QStringLiteral("000002/26");
             // 5 March is after the closing of 1 March, which selects the note about all packages.
             // The row still shows package 1 with the publication date 09/02, not the date of the
             // rectification.
             b.dtretif = d(5, 3);
             b.tipoCadastro = QStringLiteral("5 - Modificação");
             Base::insere(c, b);
             Base::insere(c, salvo(20, 1, b, 1, d(9, 2)));
             Base::insere(c, salvo(21, 3, b, 3, d(1, 3)));
             // Its reopening already went out after the last package.
             Processo e = a;
             e.pk = 3;
             e.proclic = QStringLiteral("000003/26");
             Base::insere(c, e);
             Base::insere(c, salvo(30, 1, e, 1, d(9, 2)));
             Base::insere(c, salvo(31, 2, e, 2, d(20, 2)));
             // A second package 1, under submission 3 and thus after package 2 in submission 2.
             // Marked as a reopening with the process's own rectification date and type, it
             // settles what the step would otherwise ask for.
             Salvo reaberto = salvo(32, 3, e, 1, d(9, 2));
             reaberto.reabertura = reaberto.houveRetif = QStringLiteral("S");
             reaberto.dtretif = d(9, 2);
             reaberto.tipoCadastro = Retif;
             Base::insere(c, reaberto);
         },
         {r("000001/26", "EDITAL", 1, d(9, 2), "3",
            "Retificação informações pacote 1 (dt. retificação igual publicação)", T1021),
          r("000002/26", "EDITAL", 1, d(9, 2), "3",
            "Retificação informações de todos pacotes (dt. retificação maior encerramento", T1021)}},

        {"Pacote2Inicial", P::Pacote2Inicial,
         [](TFDConnection& c) {
             remessas(c);
             Processo a = pub(1, "000001/26");
             a.comp = QStringLiteral("2");
             a.dtjulgamento = d(20, 2);
             Base::insere(c, a);
             Processo b = pub(2, "000002/26");
             b.comp = QStringLiteral("2");
             // With qualification ahead of judgement, and no judgement date set here, the package
             // date is expected from the accreditation: 18/02.
             b.sequencia = Habilitacao;
             b.credenciamentos = {d(18, 2)};
             Base::insere(c, b);
             Processo aberto = pub(3, "000003/26");
             // It has a judgement date but keeps the default comp, so the date alone must not make
             // package 2 due.
             aberto.dtjulgamento = d(20, 2);
             Base::insere(c, aberto);
             Processo enviado = pub(4, "000004/26");
             enviado.comp = QStringLiteral("2");
             enviado.dtjulgamento = d(20, 2);
             Base::insere(c, enviado);
             Base::insere(c, salvo(40, 1, enviado, 1, d(9, 2)));
             Base::insere(c, salvo(41, 2, enviado, 2, d(20, 2)));
             // Package 1 reopened after package 2 went out: package 2 is due again.
             Processo reaberto = enviado;
             reaberto.pk = 5;
             reaberto.proclic = QStringLiteral("000005/26");
             reaberto.comp = QStringLiteral("3");
             Base::insere(c, reaberto);
             Base::insere(c, salvo(50, 1, reaberto, 1, d(9, 2)));
             Base::insere(c, salvo(51, 2, reaberto, 2, d(20, 2)));
             // The reopening is in submission 3, yet the expected row shows "2": the submission
             // that last carried package 2, not the latest of the process.
             Salvo reabertura = salvo(52, 3, reaberto, 1, d(9, 2));
             reabertura.reabertura = QStringLiteral("S");
             Base::insere(c, reabertura);
             // ... and once it went out again it is not.
             Processo reenviado = reaberto;
             reenviado.pk = 6;
             reenviado.proclic = QStringLiteral("000006/26");
             Base::insere(c, reenviado);
             Base::insere(c, salvo(60, 1, reenviado, 1, d(9, 2)));
             Base::insere(c, salvo(61, 2, reenviado, 2, d(20, 2)));
             Salvo reabertura6 = salvo(62, 3, reenviado, 1, d(9, 2));
             reabertura6.reabertura = QStringLiteral("S");
             Base::insere(c, reabertura6);
             // Submission 4 carries package 2 again, after the reopening in 3, which makes this
             // process differ from 000005/26 and leaves nothing due.
             Base::insere(c, salvo(63, 4, reenviado, 2, d(20, 2)));
         },
         {r("000001/26", "EDITAL", 2, d(20, 2), "", "", T201), r("000002/26", "EDITAL", 2, d(18, 2), "", "", T201),
          r("000005/26", "EDITAL", 2, d(20, 2), "2", Reaberto, T201)}},

        {"Pacote2Retificacao", P::Pacote2Retificacao,
         [](TFDConnection& c) {
             remessas(c);
             Processo a = pub(1, "000001/26");
             a.comp = QStringLiteral("2");
             // Judgement and rectification share 25 February, later than the 20 February already
             // sent. That gives the row its new date and the note its old one.
             a.dtjulgamento = d(25, 2);
             a.houveRetif = QStringLiteral("S");
             a.dtretif = d(25, 2);
             a.tipoCadastro = Retif;
             Base::insere(c, a);
             Base::insere(c, salvo(10, 2, a, 2, d(20, 2)));
             // Already homologated before the rectification.
             Processo b = a;
             b.pk = 2;
             b.proclic = QStringLiteral("000002/26");
             // One day before the rectification of 25 February, which is enough to keep the copy
             // out of this step.
             b.dthom = d(24, 2);
             Base::insere(c, b);
             Base::insere(c, salvo(20, 2, b, 2, d(20, 2)));
         },
         {r("000001/26", "EDITAL", 2, d(25, 2), "2", "Dt.Pacote anterior: 20/02 (rem. nº 2); ", T202)}},

        {"Pacote2Reabertura", P::Pacote2Reabertura,
         [](TFDConnection& c) {
             remessas(c);
             Processo a = pub(1, "000001/26");
             a.comp = QStringLiteral("3");
             a.dtjulgamento = d(15, 3);
             a.dthom = d(1, 3);
             a.houveRetif = QStringLiteral("S");
             // The rectification of 15 March equals the judgement date and comes after the closing
             // of 1 March, with package 3 already sent. The process therefore goes back to package
             // 2, and the note names the package 3 date, 01/03.
             a.dtretif = d(15, 3);
             a.tipoCadastro = Retif;
             Base::insere(c, a);
             Base::insere(c, salvo(10, 3, a, 3, d(1, 3)));
         },
         {r("000001/26", "EDITAL", 2, d(15, 3), "3",
            "Dt.Pacote: 01/03; Fase: Encerramento/Pacote \"HOMOLOGACAO\"", T2021)}},

        {"Pacote3Inicial", P::Pacote3Inicial,
         [](TFDConnection& c) {
             Processo a = pub(1, "000001/26");
             a.comp = QStringLiteral("3");
             a.dthom = d(1, 3);
             Base::insere(c, a);
             Processo anulado = a;
             anulado.pk = 2;
             anulado.proclic = QStringLiteral("000002/26");
             // Of the statuses tried here, 2 and 3 are expected on the list, while 4 and an empty
             // one are not.
             anulado.comp = QStringLiteral("4");
             Base::insere(c, anulado);
             Processo semSituacao = a;
             semSituacao.pk = 3;
             semSituacao.proclic = QStringLiteral("000003/26");
             semSituacao.comp = QString();
             Base::insere(c, semSituacao);
             Processo classificado = a;
             classificado.pk = 4;
             classificado.proclic = QStringLiteral("000004/26");
             classificado.comp = QStringLiteral("2");
             Base::insere(c, classificado);
             Processo semData = a;
             semData.pk = 5;
             semData.proclic = QStringLiteral("000005/26");
             // A missing dthom does not remove the process; the row is expected with an empty
             // date.
             semData.dthom = QDate();
             Base::insere(c, semData);
         },
         {r("000001/26", "EDITAL", 3, d(1, 3), "", "", T301), r("000004/26", "EDITAL", 3, d(1, 3), "", "", T301),
          r("000005/26", "EDITAL", 3, {}, "", "", T301)}},

        {"Pacote3Retificacao", P::Pacote3Retificacao,
         [](TFDConnection& c) {
             remessas(c);
             Processo a = pub(1, "000001/26");
             a.comp = QStringLiteral("3");
             // Closing and rectification are both on 10 March, against 5 March in the saved
             // package 3, so the row shows 10/03 and the note 05/03.
             a.dthom = d(10, 3);
             a.houveRetif = QStringLiteral("S");
             a.dtretif = d(10, 3);
             a.tipoCadastro = QStringLiteral("5 - Modificação");
             Base::insere(c, a);
             Base::insere(c, salvo(10, 3, a, 3, d(5, 3)));
         },
         {r("000001/26", "EDITAL", 3, d(10, 3), "3", "Dt.Pacote: 05/03; ", T302)}},

        {"OutrasModalidades2025", P::OutrasModalidades,
         [](TFDConnection& c) {
             Processo inex = pub(1, "000001/25", d(10, 2, 2025));
             inex.modalidade = Inexigibilidade;
             inex.registroPreco = inex.carona = QStringLiteral("S");
             inex.dtreal = d(10, 1, 2025);
             Base::insere(c, inex);
             Processo adesao = inex;
             adesao.pk = 2;
             adesao.proclic = QStringLiteral("000002/25");
             // The copy keeps price registration and adhesion. With this modality it belongs to
             // REGADESAO rather than DISPENSA, and its date comes from dthom, 15/03, instead of
             // the publication of 10/02; the note tells the user so.
             adesao.modalidade = Pregao;
             adesao.dthom = d(15, 3, 2025);
             Base::insere(c, adesao);
             Processo anulada = inex;
             anulada.pk = 3;
             anulada.proclic = QStringLiteral("000003/25");
             anulada.modalidade = Dispensa;
             // Once annulled, the waiver leaves this step.
             anulada.comp = QStringLiteral("4");
             Base::insere(c, anulada);
         },
         {r("000001/25", "DISPENSA", 0, d(10, 2, 2025), "", "", T90),
          r("000002/25", "REGADESAO", 0, d(15, 3, 2025), "",
            "NOTA: Considerando como data do pacote o Encerramento", T90)},
         2025},

        {"EvicDispensa", P::EvicDispensa,
         [](TFDConnection& c) {
             remessas(c);
             Processo a = pub(1, "000001/26");
             a.modalidade = Dispensa;
             a.comp = QStringLiteral("4");
             Base::insere(c, a);
             Processo b = a;
             b.pk = 2;
             b.proclic = QStringLiteral("000002/26");
             // An unenforceability is reported under the DISPENSA file too, and status 7 selects
             // the revoked title and note where 4 selects the annulled ones.
             b.modalidade = Inexigibilidade;
             b.comp = QStringLiteral("7");
             Base::insere(c, b);
             Processo enviado = a;
             enviado.pk = 3;
             enviado.proclic = QStringLiteral("000003/26");
             Base::insere(c, enviado);
             // Package 0 is the one used for waivers, so this saved row marks the process as sent.
             Base::insere(c, salvo(30, 1, enviado, 0, d(9, 2)));
             Processo pregao = a;
             pregao.pk = 4;
             pregao.proclic = QStringLiteral("000004/26");
             // Annulled as well, but a modality outside the DISPENSA file, so its event must not
             // show up here.
             pregao.modalidade = Pregao;
             Base::insere(c, pregao);
         },
         {r("000001/26", "EVIC", 0, d(9, 2), "", "EVIC ref. processo(s) do arquivo DISPENSA anulado(s)", T94),
          r("000002/26", "EVIC", 0, d(9, 2), "", "EVIC ref. processo(s) do arquivo DISPENSA revogado(s)", T97)}},

        {"Pacote1Anulacao2025", P::Pacote1Anulacao,
         [](TFDConnection& c) {
             Base::insere(c, Remessa{1, 1});
             const auto anulado = [](int pk, const char* proclic) {
                 Processo p = pub(pk, QString::fromLatin1(proclic), d(10, 2, 2025));
                 p.dtreal = d(10, 1, 2025);
                 p.comp = QStringLiteral("4");
                 p.houveRetif = QStringLiteral("S");
                 p.dtretif = d(15, 3, 2025);
                 p.tipoCadastro = Anulacao;
                 // Two accreditations, the later one first, so a plain join would double the row
                 // and reading the first entry would pick the wrong one.
                 p.credenciamentos = {d(20, 2, 2025), d(18, 2, 2025)};
                 return p;
             };
             Base::insere(c, anulado(1, "000001/25"));
             const Processo b = anulado(2, "000002/25");
             Base::insere(c, b);
             Salvo s = salvo(20, 1, b, 1, d(15, 3, 2025));
             s.houveRetif = QStringLiteral("S");
             // Date and type equal those of the process, so this annulment counts as already sent.
             // The process without a saved row, 000001/25, is expected with the rectification date
             // 15/03.
             s.dtretif = d(15, 3, 2025);
             s.tipoCadastro = Anulacao;
             Base::insere(c, s);
             Processo semPublicacao = anulado(3, "000003/25");
             // With no publication to annul, the process must not appear.
             semPublicacao.publicacoes.clear();
             Base::insere(c, semPublicacao);
             Processo revogado = anulado(4, "000004/25");
             revogado.comp = QStringLiteral("7");
             revogado.tipoCadastro = Revogacao;
             Base::insere(c, revogado);
         },
         // One row for the session's earliest accreditation.
         {r("000001/25", "EDITAL", 1, d(15, 3, 2025), "", "Processo Licitatório será referenciado apenas no ABERLIC",
            T103)},
         2025},

        {"Pacote1Revogacao2025", P::Pacote1Revogacao,
         [](TFDConnection& c) {
             Processo p = pub(1, "000001/25", d(10, 2, 2025));
             p.dtreal = d(10, 1, 2025);
             p.comp = QStringLiteral("7");
             p.houveRetif = QStringLiteral("S");
             p.dtretif = d(15, 3, 2025);
             p.tipoCadastro = Revogacao;
             Base::insere(c, p);
             // Revoked before its publication.
             Processo antes = p;
             antes.pk = 2;
             antes.proclic = QStringLiteral("000002/25");
             // 1 February comes before the publication of 10 February, while the listed process
             // was revoked on 15 March, after it.
             antes.dtretif = d(1, 2, 2025);
             Base::insere(c, antes);
         },
         {r("000001/25", "EDITAL", 1, d(15, 3, 2025), "", "Processo Licitatório será referenciado apenas no ABERLIC",
            T104)},
         2025},

        {"EventoImprevisivel", P::EventoImprevisivel,
         [](TFDConnection& c) {
             remessas(c);
             Processo a = pub(1, "000001/26");
             a.comp = QStringLiteral("4");
             a.houveRetif = QStringLiteral("S");
             a.dtretif = d(10, 3);
             a.tipoCadastro = Anulacao;
             Base::insere(c, a);
             Processo deserta = pub(2, "000002/26");
             deserta.comp = QStringLiteral("5");
             // A deserted process has no rectification here, so the event's date is expected from
             // dtenv, 05/03; the annulled one above takes it from dtretif, 10/03.
             deserta.dtenv = d(5, 3);
             Base::insere(c, deserta);
             Processo inex = deserta;
             inex.pk = 3;
             inex.proclic = QStringLiteral("000003/26");
             inex.modalidade = Inexigibilidade;
             Base::insere(c, inex);
             Processo enviada = deserta;
             enviada.pk = 4;
             enviada.proclic = QStringLiteral("000004/26");
             enviada.comp = QStringLiteral("6");
             Base::insere(c, enviada);
             Salvo s = salvo(40, 1, enviada, 1, d(5, 3));
             // The file name makes this saved row the event itself, so process 4 has nothing left
             // to report.
             s.arquivo = QStringLiteral("EVIC");
             Base::insere(c, s);
             Processo revogado = a;
             revogado.pk = 5;
             revogado.proclic = QStringLiteral("000005/26");
             revogado.comp = QStringLiteral("7");
             revogado.dtretif = d(12, 3);
             // Its status and date would otherwise make it a revoked event; obra is what keeps it
             // out.
             revogado.obra = QStringLiteral("7");
             Base::insere(c, revogado);
         },
         {r("000001/26", "EVIC", 1, d(10, 3), "", "EVIC ref. processo(s) do arquivo EDITAL anulado(s)", TEvic4),
          r("000002/26", "EVIC", 1, d(5, 3), "", "EVIC ref. processo(s) do arquivo EDITAL deserto(s)", TEvic5)}},

        {"EvicExercicioAnterior", P::EvicExercicioAnterior,
         [](TFDConnection& c) {
             remessas(c);
             // This step works on saved packages alone: the case inserts no process. The rows hang
             // on submission key 9, whose number is 1, and the expected column reads "1", so it
             // must show the number and not the key.
             const auto evento = [](qint64 pk, const char* proclic, const char* comp, const QString& tipo) {
                 // The cast is needed because narrowing a qint64 to int inside braces does not
                 // compile.
                 Salvo s{pk, 9, QString::fromLatin1(proclic), int(pk)};
                 s.comp = QString::fromLatin1(comp);
                 s.houveRetif = QStringLiteral("S");
                 s.dtretif = d(10, 11, 2025);
                 s.dataPacote = d(10, 11, 2025);
                 s.tipoCadastro = tipo;
                 return s;
             };
             Base::insere(c, evento(1, "000001/25", "4", Anulacao));
             Base::insere(c, evento(2, "000002/25", "7", Revogacao));
             Base::insere(c, evento(3, "000003/25", "4", Anulacao));
             // Shares the process number 000003/25 with event 3 but has process key 4 instead of
             // 3. Event 3 must vanish all the same, so the match has to go by number.
             Salvo jaEnviado = evento(4, "000003/25", "4", Anulacao);
             jaEnviado.fkRemessa = 1;
             jaEnviado.arquivo = QStringLiteral("EVIC");
             Base::insere(c, jaEnviado);
             Base::insere(c, evento(5, "000005/25", "4", QStringLiteral("2 - Retificação")));
         },
         {r("000001/25", "EVIC", 1, d(10, 11, 2025), "1",
            "Remessa inicial EVIC ref. processo(s) do arquivo EDITAL anulado(s) em 2025", T1041),
          r("000002/25", "EVIC", 1, d(10, 11, 2025), "1",
            "Remessa inicial EVIC ref. processo(s) do arquivo EDITAL revogado(s) em 2025", T1071)}},

        {"MigracaoControleEdital", P::MigracaoControleEdital,
         [](TFDConnection& c) {
             remessas(c);
             Processo a = pub(1, "000001/26");
             a.sessao = true;
             Base::insere(c, a);
             // The legacy dates are 9 February, but packages 2 and 3 below are expected with dates
             // from the process: 18/02 from the accreditation and 01/03 from dthom.
             Base::insere(c, Legado{1, a.proclic, 1, d(9, 2)});
             Processo b = pub(2, "000002/26");
             b.sequencia = QStringLiteral("2");
             b.credenciamentos = {d(18, 2)};
             b.dtjulgamento = d(25, 2);
             Base::insere(c, b);
             Base::insere(c, Legado{2, b.proclic, 2, d(9, 2)});
             Processo cc = pub(3, "000003/26");
             cc.sessao = true;
             cc.dthom = d(1, 3);
             Base::insere(c, cc);
             Base::insere(c, Legado{3, cc.proclic, 3, d(9, 2)});
             Processo dispensa = pub(4, "000004/26");
             dispensa.sessao = true;
             Base::insere(c, dispensa);
             // The legacy row says package 1, yet a DISPENSA is expected as package 0. It also
             // comes first in the result, ahead of the EDITAL rows, although its number is higher.
             Base::insere(c, Legado{4, dispensa.proclic, 1, d(9, 2), QStringLiteral("DISPENSA")});
             // Already holds a saved package.
             Processo salvoAntes = pub(5, "000005/26");
             salvoAntes.sessao = true;
             Base::insere(c, salvoAntes);
             Base::insere(c, salvo(50, 1, salvoAntes, 1, d(9, 2)));
             Base::insere(c, Legado{5, salvoAntes.proclic, 1, d(9, 2)});
             Processo semData = pub(6, "000006/26");
             semData.sessao = true;
             Base::insere(c, semData);
             // A legacy row without a date must not be migrated.
             Base::insere(c, Legado{6, semData.proclic, 1, QDate()});
             // Has neither a session nor an accreditation, unlike the processes that are listed.
             Processo semSessao = pub(7, "000007/26");
             Base::insere(c, semSessao);
             Base::insere(c, Legado{7, semSessao.proclic, 1, d(9, 2)});
             Legado outra{1, a.proclic, 2, d(9, 2)};
             // The case asks for migration submission 3, so this second legacy row of 000001/26,
             // under 4, must not add a package 2 line.
             outra.sequencia = 4;
             Base::insere(c, outra);
         },
         {r("000004/26", "DISPENSA", 0, d(9, 2), "", "", T99), r("000001/26", "EDITAL", 1, d(9, 2), "", "", T99),
          r("000002/26", "EDITAL", 2, d(18, 2), "", "", T99), r("000003/26", "EDITAL", 3, d(1, 3), "", "", T99)},
         2026,
         [] {
             auto p = Caso::padrao();
             // The lambda is called on the spot, because the field needs a finished value and
             // padrao() has to be adjusted first.
             p.NroRemessaMigracao = 3;
             return p;
         }()},
    };
    return c;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// Adds nothing to the base class; its name ties the test body to the instantiation below.
struct Passo : ::testing::TestWithParam<Caso> {};

TEST_P(Passo, ListaAsLinhasDoCaso)
{
    const Caso& caso = GetParam();
    // A new base for a case keeps the rows of one from reaching another. It is declared before the
    // query, so the query is destroyed while its connection still exists.
    Base base(caso.exercicio);
    caso.monta(base.c());
    TFDQuery q(&base.c());
    TdmProcLic::PrepararConsultaPasso(caso.passo, q, caso.parametros);
    q.Open();
    // Compares whole lists, so a missing, extra, doubled or misplaced row fails the case.
    EXPECT_EQ(linhas(q), caso.esperado);
}

// ValuesIn copies the table, and the last argument replaces the running index with the case's
// name, as in Pendentes/Passo.ListaAsLinhasDoCaso/Pacote1Inicial.
INSTANTIATE_TEST_SUITE_P(Pendentes, Passo, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// A step's statement names its values; nothing typed reaches its text.
TEST(PassoPendente, ValoresVinculados)
{
    Base base;
    Base::insere(base.c(), pub(1, "000001/26"));
    TFDQuery q(&base.c());
    auto p = Caso::padrao();
    // The quote would end a string literal if the value were pasted into the statement. As a bound
    // value it is just an environment name that matches no submission.
    p.Ambiente = QStringLiteral("PRODUCAO' OR '1'='1");
    TdmProcLic::PrepararConsultaPasso(P::Pacote1Inicial, q, p);
    EXPECT_FALSE(q.SQL().contains(QLatin1String("PRODUCAO")));
    EXPECT_FALSE(q.SQL().contains(QLatin1String("Publicação")));
    q.Open();
    // With nothing saved, the odd environment changes nothing: the one process inserted is still
    // pending, and the statement has to run without a syntax error.
    ASSERT_EQ(q.RecordCount(), 1);
}

// The submission's own rows: what was saved, its note and the re-send mark
// of the submission that rectified it.
TEST(PassoPendente, RemessaEmAlteracao)
{
    Base base;
    TFDConnection& c = base.c();
    Processo a = pub(1, "000001/26");
    Base::insere(c, a);
    // The trailing pair of sixes matches the submission inserted next, the one that rectifies this
    // one; its number turns up in INFO_REENVIO as "remessa 6".
    Base::insere(c, Remessa{5, 5, QStringLiteral("PRODUCAO"), 1, Variant(qint64(6)), Variant(6)});
    Base::insere(c, Remessa{6, 6});
    Salvo s = salvo(10, 5, a, 1, d(5, 2));
    s.obs = QStringLiteral("Remessa inicial EVIC ref. processo(s) do arquivo EDITAL anulado(s) em 2025 (codOrgaoResp=01)");
    Base::insere(c, s);
    Salvo r6 = salvo(11, 6, a, 1, d(9, 2));
    // This text belongs to the package in submission 6, yet it is expected on the row of
    // submission 5 for the same process. The package itself is not listed, because the query asks
    // for submission 5.
    r6.reenviou = QStringLiteral("2 - RETIFICAÇÃO");
    Base::insere(c, r6);
    // Process key 99 does not exist in the base. The saved row must be listed anyway, with no
    // modality text.
    Salvo semModalidade{12, 5, QStringLiteral("000099/26"), 99};
    Base::insere(c, semModalidade);

    TFDQuery q(&c);
    auto p = Caso::padrao();
    p.PkCtrlRemessa = 5;
    p.Editavel = QStringLiteral("S");
    TdmProcLic::PrepararConsultaPasso(P::RemessaEmAlteracao, q, p);
    q.Open();
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(linhas(q), (QStringList{r("000001/26", "EDITAL", 1, d(5, 2), "5", s.obs, T0),
                                      r("000099/26", "EDITAL", 1, {}, "5", "", T0)}));
    // Puts the cursor on 000001/26, wherever linhas() left it, before single columns are read.
    q.First();
    EXPECT_EQ(q.FieldByName("MARCADO").AsString(), "S");
    EXPECT_EQ(q.FieldByName("EDITAVEL").AsString(), "S");
    EXPECT_EQ(q.FieldByName("INFO_REENVIO").AsString(), QStringLiteral("Reenviou \"2 - RETIFICAÇÃO\" remessa 6"));
    EXPECT_EQ(q.FieldByName("DESCMODLEI").AsString(), QStringLiteral("PREGÃO ELETRÔNICO"));
    EXPECT_EQ(q.FieldByName("PROCESSO_FASE_PACOTE").AsString(), TdmProcLic::FasePacote1());
    // 10 is the key of the saved package, not the process key 1, so a mix-up of the two would show
    // here.
    EXPECT_EQ(q.FieldByName("PK_GAVRO_CTRL_PROCESSO").AsLargeInt(), 10);
    q.Next();
    EXPECT_TRUE(q.FieldByName("DESCMODLEI").IsNull());
}

} // namespace PendentesPassosTest_
