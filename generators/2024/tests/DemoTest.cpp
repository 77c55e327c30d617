// The demo's exercise 2024 (scripts/demo --ano 2024): the city hall's
// monthly package of May 2024, with the files the year writes so far, passes
// the cash bulletin, gives each file its records and is named as the year
// names its packages; without the laws, whose PDFs are always asked for, it
// is clean and moves the movement lock to the month's last day.
#include "generators/2024/Perfil2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/2024/tests/DemoAno2024.h"
#include "generators/common/TPosExecucao.h"
#include "generators/common/TTituloLayout.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/RegistrosArquivo.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/db/TFDConnection.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/ZipLido.h"
#include "platform/ui/ScriptedDialogService.h"
#include "reports/TDmBoletAnalise.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <gtest/gtest.h>

namespace DemoTest2024_ {

// What a file holds, by the layout's record tables of 2024.
using RegistrosArquivo::Registros;
using RegistrosArquivo::TRegistros;

// The files the 2024 module writes, with what the demo's rows of May give them.
const std::map<QString, TRegistros> kArquivos{
    {QStringLiteral("IDE"), {{"", 8}}},
    // The mayor, the accountant and the internal control with identity cards.
    {QStringLiteral("ORGAO"), {{"10", 10}, {"11", 12}}},
    // The health consortium registered in May, its apportionment paid and
    // its accountability.
    {QStringLiteral("CONSOR"), {{"10", 5}, {"20", 7}, {"30", 15}}},
    // The IPTU estimate raised; the month's collections; the IPTU
    // active-debt payment made twice and reversed.
    {QStringLiteral("PAREC"), {{"10", 8}, {"11", 4}}},
    {QStringLiteral("REC"), {{"10", 7}, {"11", 11}}},
    {QStringLiteral("ARC"), {{"20", 7}, {"21", 11}}},
    // Laws 1.190 and 1.191, decree 0018 with its credit and annulment.
    {QStringLiteral("LAO"), {{"10", 4}, {"11", 6}, {"20", 4}, {"21", 6}}},
    {QStringLiteral("AOC"), {{"10", 4}, {"11", 6}, {"12", 7}, {"13", 4}, {"14", 14}, {"15", 14}}},
};

struct DemoPacoteMaio2024 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2024"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2024, 6, 3), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;
    std::optional<TdmGERA2024> dm;

    void SetUp() override
    {
        DemoAno2024::Carrega(inst);
        inst.CriaDM();
        dm.emplace();
        dm->tela = g.tela();
        dm->iniciaForm();
        g.EscolhasDeMaio(Perfil2024(), TdmGERA2024::tAM, saida.path());
        g.chkRemoverArq.estado = true;
        // The city hall as the window's lookup binds it.
        dm->CodigoSicom = QStringLiteral("02");
        dm->tipoOrgao = QStringLiteral("02");
        for (const QString& item : Perfil2024().tipos[TdmGERA2024::tAM].itens)
            g.checkTXT.adicionar(item, kArquivos.count(TTituloLayout(item).CodigoArquivo()) > 0);
    }

    QStringList mensagens() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r;
    }
    static Variant bloqueio() { return DM->Conexao.ExecSQLScalar(QStringLiteral("SELECT BLOQUEIO FROM CADCLI")); }
};

// The cash bulletin of May, the city hall's and all entities': every day's
// collections reach the bank, its payment leaves it.
TEST_F(DemoPacoteMaio2024, MaysCashBulletinHasNoFailedDay)
{
    for (const QString& entidade : {QStringLiteral("1"), QString()}) {
        TDmBoletAnalise analise;
        EXPECT_FALSE(analise.Analisar(QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024"), entidade))
            << entidade.toStdString();
        QStringList dias, falhos;
        for (analise.Query1.First(); !analise.Query1.Eof(); analise.Query1.Next()) {
            const QString dia = analise.Query1.FieldByName(QStringLiteral("DATA")).AsDate().toString(QStringLiteral("dd"));
            dias << dia;
            if (analise.Query1.FieldByName(QStringLiteral("diferente")).AsString() == QLatin1String("X"))
                falhos << dia;
        }
        EXPECT_EQ(dias, (QStringList{"06", "14", "15", "20", "24", "31"})) << entidade.toStdString();
        EXPECT_EQ(falhos, QStringList()) << entidade.toStdString();
    }
}

// The files of a package: each with the records of kArquivos, none left
// loose beside it.
void ConfereArquivos(const TdmGERA2024& dm, const QString& pacote, const QStringList& codigos)
{
    QStringList nomes;
    for (const QString& codigo : codigos)
        nomes << codigo + QStringLiteral(".CSV");
    nomes.sort();
    EXPECT_EQ(ZipLido::Nomes(pacote), nomes);
    const auto conteudo = ZipLido::Conteudo(pacote);
    ASSERT_TRUE(conteudo.has_value());
    for (const auto& [nome, bytes] : *conteudo) {
        const QString codigo = nome.chopped(4);
        SCOPED_TRACE(codigo.toStdString());
        EXPECT_FALSE(QFileInfo::exists(dm.PathCSV + nome));
        ASSERT_TRUE(kArquivos.count(codigo));
        EXPECT_EQ(Registros(bytes, codigo == QLatin1String("IDE")), kArquivos.at(codigo)) << bytes.toStdString();
    }
}

// Every law and decree of the month asks for its PDF: the eight files are
// made with those three warnings only, and a package with warnings moves
// no lock.
TEST_F(DemoPacoteMaio2024, EveryFileHoldsRecordsAndTheLawsAskForTheirPdfs)
{
    ASSERT_TRUE(dm->confirmar(1)) << mensagens().join(QLatin1Char('\n')).toStdString();
    const QString pdf = QStringLiteral(" | ATENÇÃO - DEVE SER ENCAMINHADO UM PDF IDENTIFICANDO %1 ATRAVÉS DO MÓDULO "
                                       "\"LEGISLAÇÃO DE CARÁTER FINANCEIRO\" COM O PADRÃO DE NOME SOLICITADO PELO "
                                       "SICOM-MG: %2_2024.pdf\n");
    const QString aviso = QStringLiteral(" | AVISO - MÓDULO LEGISLAÇÃO DE CARÁTER FINANCEIRO | ");
    EXPECT_EQ(QString::fromUtf8(ExecucaoAno::Texto_Log(*dm)),
              QStringLiteral("ADVERTENCIA | LAO | 1") + aviso + QStringLiteral("LEI 1190")
                  + pdf.arg(QStringLiteral("A LEI"), QStringLiteral("LAO_1190"))
                  + QStringLiteral("ADVERTENCIA | LAO | 3") + aviso + QStringLiteral("LEI 1191")
                  + pdf.arg(QStringLiteral("A LEI"), QStringLiteral("LAO_1191"))
                  + QStringLiteral("ADVERTENCIA | AOC | 1") + aviso + QStringLiteral("DECRETO 0018")
                  + pdf.arg(QStringLiteral("O DECRETO"), QStringLiteral("DEC_0018")));
    EXPECT_EQ(dm->ArqZIP, QStringLiteral("AM_01338_02_05_2024"));
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2024::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_EQ(QFileInfo(r.pacote).absoluteFilePath(),
              QFileInfo(saida.path() + QStringLiteral("/ACOMP_MENS/AM_01338_02_05_2024.ZIP")).absoluteFilePath());
    EXPECT_EQ(r.mensagem, QStringLiteral("Concluído com Sucesso, porem, existem Arquivos Gerados com Advertências!"));
    EXPECT_FALSE(r.travaGravada);
    EXPECT_TRUE(bloqueio().isNull());
    QStringList codigos;
    for (const auto& [codigo, registros] : kArquivos)
        codigos << codigo;
    ConfereArquivos(*dm, r.pacote, codigos);

    const auto conteudo = ZipLido::Conteudo(r.pacote);
    ASSERT_TRUE(conteudo.has_value());
    const auto linhas = [&](const char* n, const char* tipo) {
        QByteArrayList l;
        for (const QByteArray& linha : conteudo->at(QString::fromLatin1(n) + QStringLiteral(".CSV")).split('\n'))
            if (linha.startsWith(QByteArray(tipo) + ';'))
                l << linha.chopped(1);
        return l;
    };
    // The municipality, the city hall's CNPJ, body code and type, May 2024
    // and the day of the run.
    EXPECT_EQ(linhas("IDE", "01338"), QByteArrayList{"01338;11222333000181;02;02;2024;05;03062024; ;"});
    // The consortium's CNPJ, the allocation's source 1 600 000 without
    // detail code, the 4.000,00 paid on 24 May, its accountability of May.
    EXPECT_EQ(linhas("CONSOR", "20"), QByteArrayList{"20;02;06990590000123;1600000;0000;4000,00;1;"});
    // The reversal of IPTU active debt (nature 1112.50.0.3), not a deduction.
    EXPECT_EQ(linhas("ARC", "20"), QByteArrayList{"20;02;1;2; ;11125003;480,00;"});
}

// Without the laws' files the run is clean: the lock moves to the last day
// of May and the user is told so.
TEST_F(DemoPacoteMaio2024, WithoutTheLawsTheRunIsCleanAndLocks)
{
    QStringList codigos;
    g.checkTXT = {};
    for (const QString& item : Perfil2024().tipos[TdmGERA2024::tAM].itens) {
        const QString codigo = TTituloLayout(item).CodigoArquivo();
        const bool marcado = kArquivos.count(codigo) && codigo != QLatin1String("LAO") && codigo != QLatin1String("AOC");
        g.checkTXT.adicionar(item, marcado);
        if (marcado)
            codigos << codigo;
    }
    ASSERT_EQ(codigos.size(), 6);
    ASSERT_TRUE(bloqueio().isNull());
    ASSERT_TRUE(dm->confirmar(1)) << mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ExecucaoAno::Texto_Log(*dm), QByteArray());
    dialogos.Clear();
    const TPosExecucao::TResultado r = TPosExecucao(*dm, TdmGERA2024::tAM, QStringLiteral("1")).Executar();
    ASSERT_TRUE(r.pacoteCriado);
    EXPECT_TRUE(r.pacote.endsWith(QStringLiteral("/AM_01338_02_05_2024.ZIP"))) << r.pacote.toStdString();
    EXPECT_TRUE(r.travaGravada);
    EXPECT_EQ(bloqueio().toDate(), QDate(2024, 5, 31));
    EXPECT_EQ(mensagens(),
              QStringList{QStringLiteral("Arquivos Gerados com Sucesso!\rAs movimentações retroativas dos Módulos "
                                         "Contas e Compras até a data '31/05/2024' serão bloqueadas.\rEsse bloqueio "
                                         "pode ser alterado em: Módulo Contas > Parâmetros > Sistema > Informações "
                                         "da Entidade.")});
    ConfereArquivos(*dm, r.pacote, codigos);
}

} // namespace DemoTest2024_
