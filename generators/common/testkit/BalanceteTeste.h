#pragma once
// The trial-balance tests of a layout year: the year's installation with the
// court chart, the fixture municipality (fixtures/AM/base.sql) and the
// trial balance's exercise (fixtures/BALANCETE/BALANCETE/exercicio.sql), and
// the year's module prepared for a month of its trial balance.
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/SaldosBalancete.h"
#include "generators/common/testkit/TAnoTeste.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "generators/common/perfil/TPerfilAno.h"
#include "generators/common/motor/TPosExecucao.h"
#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/base/Exception.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/TestDatabase.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <gtest/gtest.h>

namespace BalanceteTeste {

// The trial balance's exercise on a year's installation: the court chart's
// base with its rules (`instalaPCASP`, a layer above this kit), the rows of
// fixtures/BALANCETE/BALANCETE/exercicio.sql below `fixturas`, and the court
// chart of the client's state and year calling the account without surplus
// attribute a credit one.
inline void Carrega_Exercicio(TestInstalacao& inst, const QString& fixturas, void (*instalaPCASP)())
{
    const QString pcasp = inst.CriaBasePCASP();
    instalaPCASP();
    FixturaSQL::Carrega(inst, fixturas + QStringLiteral("BALANCETE/"), QStringLiteral("BALANCETE/exercicio.sql"));
    TFDConnection c;
    c.Params().SetDatabase(pcasp);
    c.Params().SetUserName(TestDatabase::TestUser());
    c.StartTransaction();
    c.ExecSQL(QStringLiteral("INSERT INTO PLANO_TCE (UF, ANO, CONTA, NATUR) VALUES ('MG', :ANO, '111120100', 'C')"),
              {Variant(inst.Ano())});
    c.Commit();
}

// A detail key's context: account `conta` of the body 02 in May of
// `exercicio`, commitments numbered with six digits.
inline TModuloBalancete::TContextoChave Contexto_Maio(const char* exercicio, const char* conta = "111")
{
    TModuloBalancete::TContextoChave ctx;
    ctx.conta = QString::fromLatin1(conta);
    ctx.fundo = QStringLiteral("00000000");
    ctx.codigoSicom = QStringLiteral("02");
    ctx.anoAtu = QString::fromLatin1(exercicio);
    ctx.mes = QStringLiteral("05");
    ctx.tamanhoEmp = 6;
    return ctx;
}

// A journal row's columns as the key reads them; the row must outlive it.
inline TModuloBalancete::TLerColuna Colunas(const QHash<QString, QString>& linha)
{
    return [&linha](const QString& nome) -> std::optional<QString> {
        const auto i = linha.constFind(nome);
        return i == linha.constEnd() ? std::nullopt : std::optional<QString>(*i);
    };
}

// A golden case of a year's trial-balance file: its name, its month and
// whether the months before it are rebuilt first.
struct TCasoArquivo {
    const char* caso;
    const char* mes;
    bool desdeJaneiro = false;
};

inline void PrintTo(const TCasoArquivo& c, std::ostream* os) { *os << c.caso; }

} // namespace BalanceteTeste

template <class TModulo>
struct TBalanceteTeste : ::testing::Test {
    using TFabrica = std::unique_ptr<TModulo> (*)(TelaGravador&, const TCasoMes&, const QString&, const QString&);

    // `instalaPCASP` installs the chart-of-accounts rules (a layer above this kit).
    TBalanceteTeste(const TAnoTeste& a, TFabrica f, void (*instalaPCASP)())
        : ano(a), fabrica(f), instala(instalaPCASP), inst{a.ano, false}, relogio{a.agora}
    {
    }

    const TAnoTeste& ano;
    TFabrica fabrica;
    void (*instala)();
    TestInstalacao inst;
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio;
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;
    std::unique_ptr<TModulo> dm;

    void SetUp() override
    {
        const QString fixturas = ano.pasta + QStringLiteral("fixtures/");
        FixturaSQL::Carrega(inst, fixturas + QStringLiteral("AM/"), QStringLiteral("base.sql"));
        BalanceteTeste::Carrega_Exercicio(inst, fixturas, instala);
        inst.CriaDM();
        ASSERT_TRUE(DM->PCASP_OBJ);
    }
    void TearDown() override
    {
        dm.reset();
        TDM::DefineFabricaPCASP({});
    }
    void Prepara(const char* mes)
    {
        const TCasoMes caso{"BALANCETE", "BALANCETE", "", mes};
        dm = fabrica(g, caso, ano.ano, saida.path() + QLatin1Char('/'));
        dm->NomeARQ = QStringLiteral("BALANCETE");
    }
    void Reconstroi(const char* mes)
    {
        Prepara(mes);
        dm->Atualizar_Saldos_Balancete();
        EXPECT_EQ(dm->mesAtu, QString::fromLatin1(mes));
    }
    // The same from January when `desdeJaneiro`; the rebuild's log rows.
    QStringList Reconstroi(const char* mes, bool desdeJaneiro)
    {
        Prepara(mes);
        dm->AtualizarSaldosAntes = desdeJaneiro;
        dm->Atualizar_Saldos_Balancete();
        EXPECT_EQ(dm->mesAtu, QString::fromLatin1(mes));
        return Log();
    }
    QStringList Log() { return SaldosBalancete::Log(*dm); }

    // The trial balance of `mes` against the year's golden files
    // golden/BALANCETE/BALANCETE/<caso>.CSV and .log, rebuilt from January
    // when `desdeJaneiro`; mesAtu stays the month.
    void Confere_Arquivo(const char* caso, const char* mes, bool desdeJaneiro = false)
    {
        Prepara(mes);
        dm->AtualizarSaldosAntes = desdeJaneiro;
        dm->Escrever_Arquivo(TModulo::tBALANCETE, QStringLiteral("BALANCETE"));
        const QString golden = GoldenFile::SourcePath(ano.pasta + QStringLiteral("golden/BALANCETE/BALANCETE/")
                                                      + QString::fromLatin1(caso));
        EXPECT_GOLDEN(dm->PathCSV + QStringLiteral("BALANCETE.CSV"), golden + QStringLiteral(".CSV"));
        EXPECT_TRUE(GoldenFile::CompareBytes(ExecucaoAno::Texto_Log(*dm), golden + QStringLiteral(".log")));
        EXPECT_EQ(dm->mesAtu, QString::fromLatin1(mes));
    }

    // A database of two client bases: the chart rules cannot tell which one
    // is meant, so the trial balance is refused with the rules' message and
    // no balance of January is touched.
    void Confere_Duas_Bases_Recusadas()
    {
        Reconstroi("01");
        const QStringList antes = SaldosBalancete::Linhas(1, 1, ano.ano.toInt());
        inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CGC, MEXER, EST, CLNT1, "
                                                 "HABITANTES, EMPRESA) SELECT 2, 2, '99.888.777/0001-66', MEXER, EST, "
                                                 "CLNT1, HABITANTES, EMPRESA FROM CADCLI")});
        Prepara("01");
        try {
            dm->Escrever_Arquivo(TModulo::tBALANCETE, QStringLiteral("BALANCETE"));
            ADD_FAILURE() << "no refusal";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Necessário informar o DB no construtor da classe “TPCASP” do Projeto!"));
        }
        EXPECT_EQ(SaldosBalancete::Linhas(1, 1, ano.ano.toInt()), antes);
    }

    // A row the database refuses while the month is stored (any row of
    // `conta`, whose January then changes) ends the rebuild with the
    // database's error and leaves the month's stored rows as they were:
    // neither the month deleted nor a row silently lost.
    void Confere_Linha_Recusada(const char* conta)
    {
        const int exercicio = ano.ano.toInt();
        Reconstroi("01");
        const QStringList antes = SaldosBalancete::Linhas(1, 1, exercicio);
        inst.Executa(inst.Ano(), {QStringLiteral("CREATE EXCEPTION E_SALDO_RECUSADO 'recusado'"),
                                  QStringLiteral("CREATE TRIGGER T_SALDO_RECUSADO FOR SICOM_MG_SALDOS BEFORE INSERT "
                                                 "AS BEGIN IF (NEW.CONTACONTABIL = '%1') THEN EXCEPTION "
                                                 "E_SALDO_RECUSADO; END")
                                      .arg(QLatin1String(conta))});
        inst.Executa(inst.Ano(),
                     QStringLiteral("UPDATE CONPLA_TCE_MES SET DEBIT = DEBIT + 5, SALDO_FINAL = SALDO_FINAL + 5 "
                                    "WHERE BALCO = :B AND MES = '01'"),
                     {Variant(QString::fromLatin1(conta))});
        Prepara("01");
        EXPECT_ANY_THROW(dm->Atualizar_Saldos_Balancete());
        EXPECT_EQ(SaldosBalancete::Linhas(1, 1, exercicio), antes);
    }

    // An earlier commitment of GAVRO_RESTOS.XML (of the year before) is
    // found by the suite's number read as a whole number in the
    // commitment's exercise; a number that is no whole number finds no row
    // instead of ending the run, and its detail keeps the units and the
    // number empty, which the checks then tell.
    void Confere_Resto_Sem_Numero()
    {
        const QString anterior = QString::number(ano.ano.toInt() - 1);
        inst.Executa(inst.Ano(), {SaldosBalancete::Documento_Restos(ano.ano.toInt() - 1)});
        Prepara("05");
        ASSERT_TRUE(dm->Restos_Abertos());
        const QByteArray exercicio = ano.ano.toLatin1();
        TModuloBalancete::TContextoChave ctx = BalanceteTeste::Contexto_Maio(exercicio.constData());
        ctx.restosAbertos = true;
        ctx.buscarResto = [this](const QString& ndoc, const QString& a, TModuloBalancete::TResto& r) {
            return dm->Buscar_Resto(ndoc, a, r);
        };
        QHash<QString, QString> linha = {
            {QStringLiteral("CDCATEC"), QStringLiteral("3.1.90.01.01")}, {QStringLiteral("CODTCE"), QString()},
            {QStringLiteral("CODLO"), QStringLiteral("020105")},         {QStringLiteral("CDFUNCAO"), QStringLiteral("04")},
            {QStringLiteral("CDSUBFUNCAO"), QStringLiteral("122")},      {QStringLiteral("CDPROGRAMA"), QStringLiteral("0001")},
            {QStringLiteral("CDPROJATIV"), QString()},                   {QStringLiteral("FONTERECURSO"), QStringLiteral("100")},
            {QStringLiteral("ANO_DOC"), anterior},                       {QStringLiteral("NDOC"), QStringLiteral("012")},
        };
        const TModuloBalancete::TLerColuna ler = BalanceteTeste::Colunas(linha);
        const QString meio = QStringLiteral("04;122;0001;0000; ;319001;01;100;");
        EXPECT_EQ(dm->Chave_Detalhe(14, ler, ctx).chave,
                  QStringLiteral("111;00000000;02;02003;02001;") + meio + QStringLiteral("12;") + anterior + QLatin1Char(';'));
        linha[QStringLiteral("NDOC")] = QStringLiteral("A9");
        EXPECT_EQ(dm->Chave_Detalhe(14, ler, ctx).chave,
                  QStringLiteral("111;00000000;02;;;") + meio + QLatin1Char(';') + anterior + QLatin1Char(';'));
    }

    // A run's start: the journal posted up to January of the exercise, no
    // purchases lock yet, and a second client base; the message of the
    // purchases lock that January's package sets.
    void Duas_Bases_Ate_Janeiro()
    {
        inst.Executa(inst.Ano(),
                     QStringLiteral("UPDATE TABEMPRESA SET TRAVA = :TRAVA WHERE EMPRESA = 1"),
                     {Variant(QDate(ano.ano.toInt(), 1, 31))});
        inst.Executa(inst.Ano(),
                     {QStringLiteral("UPDATE CADCLI SET BLOQUEIOC = NULL"),
                      QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, DB, CGC, MEXER, EST, CLNT1, HABITANTES, EMPRESA) "
                                     "SELECT 2, 2, CGC, MEXER, EST, CLNT1, HABITANTES, EMPRESA FROM CADCLI")});
    }
    QString Mensagem_Compras_Janeiro() const
    {
        return QStringLiteral("As movimentações retroativas do Módulo Compras a partir da data 31.01.") + ano.ano
               + QStringLiteral(" serão bloqueadas.\rCaso deseje retirar a trava posteriormente, acesse o menu "
                                "\"09.02 - Bloquear\" do Módulo Compras.");
    }

    // January's trial balance of `perfil` on the two client bases of
    // Duas_Bases_Ate_Janeiro: both bases locked, the message shown first,
    // before any writer ran; the trial balance's own writer then refuses the
    // two bases, and the lock stays.
    void Confere_Trava_Compras_Duas_Bases(const TPerfilAno& perfil, int tipoBalancete)
    {
        Prepara_Janela(perfil, tipoBalancete, "01 - JANEIRO");
        try {
            dm->confirmar(1);
            ADD_FAILURE() << "no refusal of the two client bases";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Necessário informar o DB no construtor da classe “TPCASP” do Projeto!"));
        }
        EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI WHERE BLOQUEIOC = :D"),
                                            {Variant(QDate(ano.ano.toInt(), 1, 31))})
                      .toInt64(),
                  2);
        ASSERT_FALSE(Mensagens().isEmpty());
        EXPECT_EQ(Mensagens().first(), Mensagem_Compras_Janeiro());
        EXPECT_EQ(dialogos.Calls().front().type, mtInformation);
    }

    // January's monthly package and trial balance of `perfil` on the two
    // client bases of Duas_Bases_Ate_Janeiro, each with a file standing
    // where its type's folder goes: refused, naming the folder, before the
    // purchases lock is set or told.
    void Confere_Pastas_Dos_Tipos_Ocupadas(const TPerfilAno& perfil)
    {
        const struct {
            int tipo;
            const char* pasta;
        } casos[] = {{TModulo::tAM, "ACOMP_MENS"}, {TModulo::tBALANCETE, "BALANCETE"}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.pasta);
            Confere_Pasta_Do_Tipo_Ocupada(perfil, c.tipo, c.pasta);
        }
    }
    void Confere_Pasta_Do_Tipo_Ocupada(const TPerfilAno& perfil, int tipo, const char* pasta)
    {
        const QString ocupada = saida.path() + QLatin1Char('/') + QLatin1String(pasta);
        {
            QFile f(ocupada);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        Prepara_Janela(perfil, tipo, "01 - JANEIRO");
        EXPECT_FALSE(dm->confirmar(1));
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Não foi possível criar a pasta ") + ocupada
                                           + QStringLiteral(": já existe um arquivo com esse nome.")});
        EXPECT_EQ(dm->ComponenteFocus, QStringLiteral("Edpasta"));
        EXPECT_EQ(DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CADCLI WHERE BLOQUEIOC IS NOT NULL"))
                      .toInt64(),
                  0);
        EXPECT_FALSE(dm->TravaComprasGravada.isValid());
        QFile::remove(ocupada);
    }

    // The module as the window leaves it for `tipo` of `perfil` and the month
    // `mes` (a text of the month combo), every file of the type ticked, the
    // city hall's body 02; a fresh window each time and no message yet.
    void Prepara_Janela(const TPerfilAno& perfil, int tipo, const char* mes)
    {
        dm = std::make_unique<TModulo>();
        dm->tela = g.tela();
        dm->iniciaForm();
        for (TelaGravador_::Combo* c : {&g.comboTIPO, &g.comboMUN, &g.comboMES})
            c->limparItens();
        for (const TTipoGeracaoAno& t : perfil.tipos)
            g.comboTIPO.inserirItem(t.nome);
        g.comboTIPO.selecionar(tipo);
        g.comboMUN.inserirItem(QStringLiteral("1338 - ABADIA DOS DOURADOS"));
        g.comboMUN.selecionar(0);
        g.comboMES.inserirItem(QString::fromUtf8(mes));
        g.comboMES.selecionar(0);
        g.edPasta.valor = saida.path();
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
        g.checkTXT = {};
        for (const QString& item : perfil.tipos[size_t(tipo)].itens)
            g.checkTXT.adicionar(item, true);
        dialogos.Clear();
    }
    // The texts of the messages shown, in order.
    QStringList Mensagens()
    {
        QStringList m;
        for (const auto& c : dialogos.Calls())
            m << c.text;
        return m;
    }

    // January's package run as the window runs it, every file of `tipo`
    // ticked, after `comandos`, then the post-run step: an empty log moves the
    // journal lock to the month's end; a run with errors makes its package and
    // moves no lock. `confirma` presses the year's start button.
    template <class FConfirma>
    void Pacote_Janeiro(const TPerfilAno& perfil, int tipo, const QStringList& comandos, bool comErro,
                        FConfirma confirma)
    {
        inst.Executa(inst.Ano(), comandos);
        Prepara_Janela(perfil, tipo, "01 - JANEIRO");
        const bool ok = confirma(*dm);
        const QStringList mensagens = Mensagens();
        ASSERT_TRUE(ok) << mensagens.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(dm->CdsLog.RecordCount() > 0, comErro) << Log().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(dm->ErrosGeral > 0, comErro);
        const TPosExecucao::TResultado r = TPosExecucao(*dm, tipo, QStringLiteral("1")).Executar();
        EXPECT_TRUE(r.pacoteCriado);
        EXPECT_EQ(r.travaGravada, !comErro);
        const Variant trava =
            DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"));
        if (comErro)
            EXPECT_TRUE(trava.isNull());
        else
            EXPECT_EQ(trava.toDate(), QDate(ano.ano.toInt(), 1, 31));
    }
};
