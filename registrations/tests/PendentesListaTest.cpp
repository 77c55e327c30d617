#include "fixtures/pendentes/PendentesFixtura.h"

#include "platform/base/Exception.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace PendentesListaTest_ {

using namespace PendentesFixtura;

QDate d(int dia, int mes, int ano = 2026) { return QDate(ano, mes, dia); }

Processo pub(int pk, const QString& proclic)
{
    Processo p{pk, proclic};
    p.publicacoes = {{1, d(9, 2)}};
    return p;
}

Salvo salvo(qint64 pk, qint64 remessa, const Processo& p, int pacote, const QDate& dataPacote)
{
    Salvo s{pk, remessa, p.proclic, p.pk};
    s.pacote = pacote;
    s.dataPacote = dataPacote;
    s.comp = p.comp;
    s.codpubl = 1;
    s.dtpub = d(9, 2);
    return s;
}

// A row as the window shows it: process, step code, marked, changeable.
QString marca(const TDataSet& ds)
{
    return QStringList{ds.FieldByName("CADLIC_PROCLIC").AsString(),
                       ds.FieldByName("OPERACIONAL").AsString().section(QLatin1Char(' '), 0, 0),
                       ds.FieldByName("MARCADO").AsString() + ds.FieldByName("EDITAVEL").AsString()}
        .join(QLatin1Char(' '));
}

QStringList marcas(TDataSet& ds)
{
    QStringList r;
    for (ds.First(); !ds.Eof(); ds.Next())
        r << marca(ds);
    return r;
}

struct Lista : ::testing::Test {
    explicit Lista(int exercicio = 2026) : base(exercicio) {}
    Base base;
    TdmProcLic dm;
    int alterados = -1;
    int adicionados = -1;
    TFDConnection& c() { return base.c(); }

    // The window's five calls.
    std::unique_ptr<TFDQuery> nova()
    {
        return dm.GetCdsDigitacaoProcesso(alterados, adicionados, 1, -1, "PRODUCAO", true, -1, "", -1, false);
    }
    std::unique_ptr<TFDQuery> alterar(qint64 pk)
    {
        return dm.GetCdsDigitacaoProcesso(alterados, adicionados, 1, -1, "PRODUCAO", true, pk, "", -1, false);
    }
    std::unique_ptr<TFDQuery> migrar(int numero)
    {
        return dm.GetCdsDigitacaoProcesso(alterados, adicionados, 1, -1, "PRODUCAO", false, -1, "", numero, false);
    }
    std::unique_ptr<TFDQuery> reenviar(qint64 pk)
    {
        return dm.GetCdsDigitacaoProcesso(alterados, adicionados, 0, 0, "", false, pk, "", -1, true);
    }
    std::unique_ptr<TFDQuery> visualizar(qint64 pk)
    {
        return dm.GetCdsDigitacaoProcesso(alterados, adicionados, 1, -1, "PRODUCAO", false, pk, "", -1, false);
    }
};

struct Lista2025 : Lista {
    Lista2025() : Lista(2025) {}
};

TEST_F(Lista, NadaPendenteDaUmaListaVaziaComOsCamposDoResultado)
{
    auto res = nova();
    ASSERT_TRUE(res);
    EXPECT_TRUE(res->Active());
    EXPECT_TRUE(res->IsEmpty());
    EXPECT_EQ(alterados, 0);
    EXPECT_EQ(adicionados, 0);
    EXPECT_TRUE(res->CachedUpdates());
    EXPECT_EQ(res->IndexName(), "INDICE");
    const QStringList esperados{"MARCADO", "EDITAVEL", "REABERTURA_FASE", "FLAG_DT", "FLAG_COMP", "FLAG_DESCMODLEI",
                                "DB", "EMPRESA", "CADLIC_NUMLIC", "CADLIC_PROCLIC"};
    for (int i = 0; i < esperados.size(); ++i)
        EXPECT_EQ(res->Fields()[i].FieldName(), esperados[i]);
    EXPECT_EQ(res->Fields()[res->Fields().Count() - 1].FieldName(), "ULT_REM_NUMERO");
    EXPECT_EQ(res->Fields().Count(), 44);
    EXPECT_FALSE(dm.cdsConsultaProcessos.Active());
}

// A process due in package 1 and package 2 is listed once, by its first
// step; the modality decides whether an EDITAL row may go out; packages 3
// and 0 go out only for a closed process; a package without its date only
// when it went out before.
TEST_F(Lista, UmaVezPorProcessoEBloqueios)
{
    Processo ambos = pub(1, "000001/26");
    ambos.comp = "2";
    ambos.dtjulgamento = d(20, 2);
    Base::insere(c(), ambos);
    Processo credenciamento = pub(2, "000002/26");
    credenciamento.modalidade = Credenciamento;
    Base::insere(c(), credenciamento);
    Processo concorrencia = pub(3, "000003/26");
    concorrencia.modalidade = Concorrencia;
    Base::insere(c(), concorrencia);
    Processo classificado = pub(4, "000004/26");
    classificado.comp = "2";
    classificado.dtjulgamento = d(20, 2);
    classificado.dthom = d(1, 3);
    Base::insere(c(), classificado);
    Base::insere(c(), Remessa{1, 1});
    Base::insere(c(), salvo(40, 1, classificado, 1, d(9, 2)));
    Base::insere(c(), salvo(41, 1, classificado, 2, d(20, 2)));
    Processo encerrado = classificado;
    encerrado.pk = 5;
    encerrado.proclic = "000005/26";
    encerrado.comp = "3";
    Base::insere(c(), encerrado);
    Base::insere(c(), salvo(50, 1, encerrado, 1, d(9, 2)));
    Base::insere(c(), salvo(51, 1, encerrado, 2, d(20, 2)));
    Processo dispensa = pub(6, "000006/26");
    dispensa.modalidade = Dispensa;
    Base::insere(c(), dispensa);
    // Qualification before judgement and no accreditation: no package-2 date.
    Processo semData = pub(7, "000007/26");
    semData.comp = "2";
    semData.sequencia = "2 - Habilitação antes do julgamento";
    semData.dthom = d(1, 3);
    Base::insere(c(), semData);
    Base::insere(c(), salvo(70, 1, semData, 1, d(9, 2)));

    auto res = nova();
    EXPECT_EQ(marcas(*res), (QStringList{"000001/26 #10.1 NS", "000002/26 #10.1 NN", "000003/26 #10.1 NS",
                                         "000007/26 #20.1 NN", "000004/26 #30.1 NN", "000005/26 #30.1 NS",
                                         "000006/26 #90 NN"}));
    EXPECT_EQ(adicionados, 7);
    EXPECT_EQ(alterados, 0);
    // The phase order belongs to EDITAL rows only.
    ASSERT_TRUE(res->Locate("CADLIC_PROCLIC", Variant(QStringLiteral("000006/26"))));
    EXPECT_TRUE(res->FieldByName("CADLIC_SEQUENCIAFASES_TCE").IsNull());
    EXPECT_EQ(res->FieldByName("CADLIC_COMP_DESCR").AsString(), "Aberta");
    ASSERT_TRUE(res->Locate("CADLIC_PROCLIC", Variant(QStringLiteral("000005/26"))));
    EXPECT_EQ(res->FieldByName("CADLIC_COMP_DESCR").AsString(), "Encerrada");
}

// A #20.1 row without its date stays changeable when package 2 went out
// before and is due again after a reopening of package 1.
TEST_F(Lista, PacoteSemDataReenviadoAposReabertura)
{
    Processo p = pub(1, "000001/26");
    p.comp = "3";
    p.sequencia = "2 - Habilitação antes do julgamento";
    p.dthom = d(1, 3);
    Base::insere(c(), p);
    for (int n = 1; n <= 3; ++n)
        Base::insere(c(), Remessa{n, n});
    Base::insere(c(), salvo(10, 1, p, 1, d(9, 2)));
    Base::insere(c(), salvo(11, 2, p, 2, d(18, 2)));
    Salvo reaberto = salvo(12, 3, p, 1, d(9, 2));
    reaberto.reabertura = "S";
    Base::insere(c(), reaberto);
    auto res = nova();
    EXPECT_EQ(marcas(*res), QStringList{"000001/26 #20.1 NS"});
}

// In 2026 a 2025 annulment waiting for its EVIC row goes out alone: it is
// selected, every row after it is locked, and it counts twice.
TEST_F(Lista, EventoDe2025PendenteBloqueiaOsDemais)
{
    Base::insere(c(), Remessa{1, 1, QStringLiteral("TESTE")});
    Salvo anulado{1, 1, QStringLiteral("000001/25"), 1};
    anulado.comp = "4";
    anulado.houveRetif = "S";
    anulado.dtretif = d(10, 11, 2025);
    anulado.tipoCadastro = "3 - Anulação";
    Base::insere(c(), anulado);
    Base::insere(c(), pub(2, "000002/26"));
    auto res = nova();
    EXPECT_EQ(marcas(*res), (QStringList{"000002/26 #10.1 NN", "000001/25 #10.4.1 SS"}));
    EXPECT_EQ(adicionados, 3);
}

// The 2025 event's note takes the organ, unit and reason of last year's
// process when they are filled in; without a 2025 database it stays.
TEST_F(Lista, Completa2025ComABaseDoAnoAnterior)
{
    Base::insere(c(), Remessa{1, 1});
    Salvo anulado{1, 1, QStringLiteral("000001/25"), 1};
    anulado.comp = "4";
    anulado.houveRetif = "S";
    anulado.dtretif = d(10, 11, 2025);
    anulado.tipoCadastro = "3 - Anulação";
    Base::insere(c(), anulado);
    const QString nota = QStringLiteral("Remessa inicial EVIC ref. processo(s) do arquivo EDITAL anulado(s) em 2025");
    {
        auto res = nova();
        ASSERT_EQ(res->RecordCount(), 1);
        EXPECT_EQ(res->FieldByName("ALTERACOES").AsString(), nota);
    }
    Processo anterior{1, QStringLiteral("000001/25")};
    anterior.orgao = " 02 ";
    anterior.unidade = "  ";
    anterior.motivo = "Falta de recursos";
    Base::insere(base.fixtura().Anterior(), anterior);
    auto res = nova();
    ASSERT_EQ(res->RecordCount(), 1);
    EXPECT_EQ(res->FieldByName("ALTERACOES").AsString(),
              nota + " (codOrgaoResp=02) (descricaoMotivoEvenImprevisivel=Falta de recursos)");
}

// The 2025 event saved from the list keeps its note as the 2026 EVIC writer
// reads it: an initial submission of the EDITAL file, with the organ code
// between " (codOrgaoResp=" and ")".
TEST_F(Lista, NotaDoEventoGravadaComoOEscritorEVICLe)
{
    ScriptedDialogService dialogos;
    DialogServiceScope escopo(dialogos);
    Base::insere(c(), Remessa{900, 1, QStringLiteral("TESTE")});
    Salvo anulado{900, 900, QStringLiteral("000001/25"), 1};
    anulado.comp = "4";
    anulado.houveRetif = "S";
    anulado.dtretif = d(10, 11, 2025);
    anulado.tipoCadastro = "3 - Anulação";
    Base::insere(c(), anulado);
    Processo anterior{1, QStringLiteral("000001/25")};
    anterior.orgao = "02";
    Base::insere(base.fixtura().Anterior(), anterior);

    auto res = nova();
    dm.OpenDataSetCtrl_Remessa(-1);
    TClientDataSet& r = dm.cdsCtrl_Remessa;
    r.Append();
    r.FieldByName("EMPRESA").setAsInteger(1);
    r.FieldByName("AMBIENTE").setAsString("PRODUCAO");
    r.FieldByName("NUMERO").setAsInteger(7);
    r.FieldByName("DT_REFERENCIA").setAsDate(d(1, 2));
    r.FieldByName("PACOTE").setAsString("MISC");
    r.FieldByName("SITUACAO").setAsString("Digitada");
    dialogos.Answer(mrYes);
    ASSERT_TRUE(dm.GravarRemessa(res.get(), -1, {})) << [&] {
        QStringList t;
        for (const auto& chamada : dialogos.Calls())
            t << chamada.text;
        return t.join("\n").toStdString();
    }();

    TFDQuery q(&c());
    q.setSQL("SELECT proc.OBS_NOTAS, proc.PACOTE, "
             "CASE WHEN proc.OBS_NOTAS CONTAINING 'EDITAL' THEN '1' WHEN proc.OBS_NOTAS CONTAINING 'DISPENSA' THEN '2' "
             "ELSE '' END AS TIPOARQUIVO, "
             "CASE WHEN COALESCE(proc.OBS_NOTAS, '') CONTAINING 'remessa inicial evic' THEN 1 ELSE 0 END AS INICIAL "
             "FROM GAVRO_CTRL_PROCESSO proc JOIN GAVRO_CTRL_REMESSA rem "
             "ON rem.PK_GAVRO_CTRL_REMESSA = proc.FK_GAVRO_CTRL_REMESSA "
             "WHERE proc.ARQUIVO = 'EVIC' AND rem.NUMERO = 7 AND rem.AMBIENTE = 'PRODUCAO'");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    const QString obs = q.FieldByName("OBS_NOTAS").AsString();
    EXPECT_EQ(obs, "Remessa inicial EVIC ref. processo(s) do arquivo EDITAL anulado(s) em 2025 (codOrgaoResp=02)");
    EXPECT_EQ(q.FieldByName("TIPOARQUIVO").AsString(), "1");
    EXPECT_EQ(q.FieldByName("INICIAL").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("PACOTE").AsInteger(), 1);
    const qsizetype i = obs.indexOf("codOrgaoResp=");
    ASSERT_GE(i, 0);
    EXPECT_EQ(obs.mid(i + 13).section(')', 0, 0), "02");
}

// Editing submission 2, which holds P and Q in package 1: P's package-1
// rectification dated on its package date replaces P's own row, and Q's
// package 2 leaves the list (one package per process in a submission).
TEST_F(Lista, ReconciliacaoAoAlterarUmaRemessa)
{
    Base::insere(c(), Remessa{2, 2});
    Processo p = pub(1, "000001/26");
    p.houveRetif = "S";
    p.dtretif = d(9, 2);
    p.tipoCadastro = "2 - Retificação";
    Base::insere(c(), p);
    Processo q = pub(2, "000002/26");
    q.comp = "2";
    q.dtjulgamento = d(20, 2);
    Base::insere(c(), q);
    Base::insere(c(), salvo(10, 2, p, 1, d(9, 2)));
    Base::insere(c(), salvo(20, 2, q, 1, d(9, 2)));

    auto res = alterar(2);
    EXPECT_EQ(marcas(*res), (QStringList{"000001/26 #0 NN", "000002/26 #0 SS", "000001/26 #10.2 SN"}));
    EXPECT_EQ(adicionados, 5);
    EXPECT_EQ(alterados, 1);
}

TEST_F(Lista, VisualizarEReenviar)
{
    Base::insere(c(), Remessa{2, 2});
    Processo p = pub(1, "000001/26");
    Base::insere(c(), p);
    Processo credenciamento = pub(2, "000002/26");
    credenciamento.modalidade = Credenciamento;
    Base::insere(c(), credenciamento);
    Base::insere(c(), salvo(10, 2, p, 1, d(9, 2)));
    Base::insere(c(), salvo(20, 2, credenciamento, 1, d(9, 2)));
    // Something is pending, but neither call lists it.
    Base::insere(c(), pub(3, "000003/26"));

    auto vista = visualizar(2);
    EXPECT_EQ(marcas(*vista), (QStringList{"000001/26 #0 SN", "000002/26 #0 NN"}));
    EXPECT_EQ(adicionados, 2);
    auto reenvio = reenviar(2);
    EXPECT_EQ(marcas(*reenvio), (QStringList{"000001/26 #0 SS", "000002/26 #0 NN"}));
    EXPECT_EQ(adicionados, 3);
    // Two results live side by side; each belongs to its caller.
    EXPECT_EQ(vista->RecordCount(), 2);
}

// A saved situation that is empty or typed over lists without a text
// instead of ending the list with a conversion error.
TEST_F(Lista, SituacaoVaziaOuNaoNumericaNaoInterrompeALista)
{
    Base::insere(c(), Remessa{2, 2});
    const char* situacoes[] = {"3", "", "X"};
    for (int i = 0; i < 3; ++i) {
        Processo p = pub(i + 1, QStringLiteral("00000%1/26").arg(i + 1));
        p.comp = QString::fromLatin1(situacoes[i]);
        Base::insere(c(), p);
        Base::insere(c(), salvo(10 + i, 2, p, 3, d(1, 3)));
    }
    Processo dispensa = pub(9, "000009/26");
    dispensa.modalidade = Dispensa;
    dispensa.comp = "X";
    Base::insere(c(), dispensa);

    auto vista = visualizar(2);
    QStringList textos;
    for (vista->First(); !vista->Eof(); vista->Next())
        textos << vista->FieldByName("CADLIC_COMP_DESCR").AsString();
    EXPECT_EQ(textos, (QStringList{"Encerrada", "", ""}));

    auto res = nova();
    ASSERT_TRUE(res->Locate("CADLIC_PROCLIC", Variant(QStringLiteral("000009/26"))));
    EXPECT_EQ(marca(*res), "000009/26 #90 NN");
    EXPECT_EQ(res->FieldByName("CADLIC_COMP_DESCR").AsString(), "");
}

TEST_F(Lista, MigracaoDeUmaRemessaDoControleEdital)
{
    Processo p = pub(1, "000001/26");
    p.sessao = true;
    Base::insere(c(), p);
    Base::insere(c(), Legado{1, p.proclic, 1, d(9, 2)});
    Base::insere(c(), pub(2, "000002/26"));
    auto res = migrar(3);
    // The step brings no modality text: an EDITAL row without one is locked.
    EXPECT_EQ(marcas(*res), QStringList{"000001/26 #99 NN"});
    EXPECT_EQ(res->FieldByName("FASE_PACOTE").AsString(), TdmProcLic::FasePacote1());
    EXPECT_EQ(adicionados, 1);
}

// The list is the caller's: marking a row writes nothing to the database.
TEST_F(Lista, MarcarNaoGravaNada)
{
    Base::insere(c(), pub(1, "000001/26"));
    auto res = nova();
    res->First();
    res->Edit();
    res->FieldByName("MARCADO").setAsString("S");
    res->Post();
    EXPECT_EQ(res->FieldByName("MARCADO").AsString(), "S");
    res.reset();
    EXPECT_EQ(FixturaProcLic::Valor(c(), "SELECT COUNT(*) FROM GAVRO_CTRL_PROCESSO").toInt64(), 0);
}

TEST_F(Lista, FalhaDeUmPassoLevaAMensagemDoBanco)
{
    Base::insere(c(), pub(1, "000001/26"));
    c().ExecSQL("ALTER TABLE GAVRO_CTRL_PROCESSO DROP PROLICS_DTCREDE");
    try {
        nova();
        FAIL() << "sem exceção";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains("PROLICS_DTCREDE")) << e.Message().toStdString();
    }
}

// In 2025 the annulment of package 1 is its own step; no EVIC steps run.
TEST_F(Lista2025, AnulacaoDoPacote1)
{
    Processo p{1, QStringLiteral("000001/25")};
    p.publicacoes = {{1, d(10, 2, 2025)}};
    p.dtreal = d(10, 1, 2025);
    p.comp = "4";
    p.houveRetif = "S";
    p.dtretif = d(15, 3, 2025);
    p.tipoCadastro = "3 - Anulação";
    Base::insere(c(), p);
    auto res = nova();
    EXPECT_EQ(marcas(*res), QStringList{"000001/25 #10.3 NS"});
}

} // namespace PendentesListaTest_
