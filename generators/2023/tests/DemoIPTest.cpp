// The demo's exercise 2023 (scripts/demo --ano 2023: the 2024 rows a year
// earlier and the rows of schema/demo/2023): the city hall's
// planning-instruments package of 2023 is written, each file with records,
// and the log is empty.
#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/tests/TelaGravador.h"

#include "generators/common/testkit/ConciliacaoExercicio.h"

#include "core/TDM.h"
#include "core/testkit/FixturaDemo.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <vector>
#include <gtest/gtest.h>

namespace DemoIPTest2023_ {

// A file's lines of record `tipo` (all lines when empty), split into fields.
std::vector<QStringList> Registros(const QByteArray& arquivo, const QString& tipo = {})
{
    std::vector<QStringList> r;
    for (const QByteArray& linha : arquivo.split('\n')) {
        const QStringList campos = QString::fromLatin1(linha.trimmed()).split(QLatin1Char(';'));
        if (!linha.trimmed().isEmpty() && (tipo.isEmpty() || campos.value(0) == tipo))
            r.push_back(campos);
    }
    return r;
}

// Where the plan (AMP, PRO) and the budget (DSP, UOC) disagree, one line per
// difference: each budget line's unit, function, subfunction, program and
// action is an action of the plan and each action of the plan is budgeted,
// the plan's resources of the exercise (its year `anoDoPlano`) the
// appropriations of that key; each unit of either is a unit of UOC; the
// programs of PRO are those of the plan's actions.
QStringList Desacordos(const QByteArray& amp, const QByteArray& pro, const QByteArray& dsp, const QByteArray& uoc,
                       int anoDoPlano)
{
    QStringList r;
    std::map<QString, QString> plano;
    std::map<QString, qint64> orcado;
    std::set<QString> unidades, programasAcoes, programas;
    const auto centavos = [](const QString& v) { return QString(v).remove(QLatin1Char(',')).toLongLong(); };
    for (const QStringList& c : Registros(amp, QStringLiteral("12"))) {
        plano[c.mid(2, 3).join(QLatin1Char('.')) + QLatin1Char('.') + c.value(5) + QLatin1Char('.') + c.value(6)] =
            c.value(12 + anoDoPlano - 1);
        programasAcoes.insert(c.value(5));
        unidades.insert(c.value(2));
    }
    for (const QStringList& c : Registros(dsp, QStringLiteral("10"))) {
        orcado[c.mid(3, 3).join(QLatin1Char('.')) + QLatin1Char('.') + c.value(6) + QLatin1Char('.') + c.value(7)] +=
            centavos(c.value(10));
        unidades.insert(c.value(3));
    }
    for (const auto& [chave, recursos] : plano)
        if (!orcado.count(chave))
            r << QStringLiteral("ação do plano sem dotação: ") + chave;
        else if (centavos(recursos) != orcado[chave])
            r << QStringLiteral("%1: plano %2, orçamento %3").arg(chave, recursos).arg(orcado[chave]);
    for (const auto& o : orcado)
        if (!plano.count(o.first))
            r << QStringLiteral("dotação fora do plano: ") + o.first;
    std::set<QString> doUOC;
    for (const QStringList& c : Registros(uoc))
        doUOC.insert(c.value(1));
    for (const QString& u : unidades)
        if (!doUOC.count(u))
            r << QStringLiteral("unidade fora da UOC: ") + u;
    for (const QStringList& c : Registros(pro))
        programas.insert(c.value(0));
    if (programas != programasAcoes)
        r << QStringLiteral("programas do PRO: %1; das ações: %2")
                 .arg(QStringList(programas.begin(), programas.end()).join(QLatin1Char(',')),
                      QStringList(programasAcoes.begin(), programasAcoes.end()).join(QLatin1Char(',')));
    return r;
}

struct DemoIP2023 : ::testing::Test {
    TestInstalacao inst{QStringLiteral("2023"), false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{QDateTime(QDate(2023, 1, 22), QTime(8, 0))};
    TelaGravador g;
    QTemporaryDir saida;

    void SetUp() override
    {
        FixturaDemo::IniDemo(inst);
        FixturaDemo::ExecutaUmAnoAntes(inst, inst.Ano(), QDir(GoldenFile::SourcePath(QStringLiteral("schema/demo/2024"))),
                                       QStringLiteral("2023"), QStringLiteral("2024"));
        inst.CriaDM();
    }

    // The window's choices of the demo with every planning file ticked, the
    // city hall as the window's lookup binds it and, for a municipality of
    // fewer than 50,000 inhabitants, its fiscal reports not by semester.
    void Escolhas(TdmGera2023& dm)
    {
        dm.tela = g.tela();
        dm.iniciaForm();
        g.EscolhasDeMaio(Perfil2023(), TdmGera2023::tIP, saida.path());
        g.checkTXT = {};
        for (const QString& item : Perfil2023().tipos[TdmGera2023::tIP].itens)
            g.checkTXT.adicionar(item, true);
        const auto e = TMotorGerador::Buscar_Entidade(QStringLiteral("1"), Perfil2023().orgaoResponsavel);
        ASSERT_TRUE(e.has_value());
        dm.CodigoSicom = e->codigoSicom;
        dm.tipoOrgao = TModuloGerador::PegaTipoOrgao(e->tipo, Perfil2023().tipoOrgao);
        g.comboLRF.inserirItem(QStringLiteral("1 - SEMESTRAL"));
        g.comboLRF.inserirItem(QString::fromUtf8("2 - NÃO SEMESTRAL"));
        g.comboLRF.selecionar(1);
    }

    std::string ditas() const
    {
        QStringList r;
        for (const auto& c : dialogos.Calls())
            r << c.text;
        return r.join(QLatin1Char('\n')).toStdString();
    }
    static QByteArray arquivo(const TdmGera2023& dm, const char* codigo)
    {
        QFile f(dm.PathCSV + QString::fromLatin1(codigo) + QStringLiteral(".CSV"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(DemoIP2023, PlanningPackageIsWrittenWithAnEmptyLog)
{
    TdmGera2023 dm;
    Escolhas(dm);
    ASSERT_TRUE(dm.confirmar(1)) << ditas();
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    // The plan of 2022 to 2025, no single treasury account.
    EXPECT_EQ(arquivo(dm, "IDE"), QByteArray("01338;11222333000181;02;02;2023;2022;2025;2;2; ; ;22012023; ;\r\n"));
    // The guidelines law, no alteration law.
    EXPECT_EQ(arquivo(dm, "LDO"), QByteArray("1288;12072022;13072022; ; ; ;\r\n"));
    // The ten appropriations numbered by their keys, each with its source:
    // the administration's (its consultancy apart from its other services,
    // its labour indemnities apart from its salaries), the consortium's, the
    // special operations' medical services under functions 10 and 28 and
    // the school network's.
    EXPECT_EQ(arquivo(dm, "DSP"), QByteArray("10;1;02;02001;04;122;0002;1001; ;449052;45000,00;\r\n"
                                             "11;1;1500000;45000,00;\r\n"
                                             "10;2;02;02001;04;122;0002;2005; ;319011;940000,00;\r\n"
                                             "11;2;1500000;940000,00;\r\n"
                                             "10;3;02;02001;04;122;0002;2005; ;319094;20000,00;\r\n"
                                             "11;3;1500000;20000,00;\r\n"
                                             "10;4;02;02001;04;122;0002;2005; ;339035;30000,00;\r\n"
                                             "11;4;1500000;30000,00;\r\n"
                                             "10;5;02;02001;04;122;0002;2005; ;339039;50000,00;\r\n"
                                             "11;5;1500000;50000,00;\r\n"
                                             "10;6;02;02001;04;122;0002;2006; ;339030;90000,00;\r\n"
                                             "11;6;1500000;90000,00;\r\n"
                                             "10;7;02;02001;10;302;0010;2040; ;337170;48000,00;\r\n"
                                             "11;7;1600000;48000,00;\r\n"
                                             "10;8;02;02001;10;843;0090;0041; ;339039;40000,00;\r\n"
                                             "11;8;1500000;40000,00;\r\n"
                                             "10;9;02;02001;28;846;0090;0041; ;339039;60000,00;\r\n"
                                             "11;9;1500000;60000,00;\r\n"
                                             "10;10;02;03001;12;361;0012;2001; ;319011;1900000,00;\r\n"
                                             "11;10;1500000;1900000,00;\r\n"));
    // The goals of codes 1, 4, 6, 7, 8, 9, 12, 13, 14, 15, 20 and 21,
    // current then constant, for 2023, 2024 and 2025: the total and primary
    // revenue and expenditure the budget's 3.223.000,00 and their growth.
    EXPECT_EQ(arquivo(dm, "MTFIS"),
              QByteArray("2023;3223000,00;3223000,00;3223000,00;3223000,00;0,00;350000,00;1200000,00;300000,00;2500000,00;"
                         "1800000,00;900000,00;700000,00;3223000,00;3223000,00;3223000,00;3223000,00;0,00;350000,00;"
                         "1200000,00;300000,00;2500000,00;1800000,00;900000,00;700000,00;\r\n"
                         "2024;3384000,00;3384000,00;3384000,00;3384000,00;0,00;360000,00;1250000,00;310000,00;2300000,00;"
                         "1700000,00;950000,00;600000,00;3254000,00;3254000,00;3254000,00;3254000,00;0,00;345000,00;"
                         "1200000,00;297000,00;2210000,00;1630000,00;910000,00;575000,00;\r\n"
                         "2025;3553000,00;3553000,00;3553000,00;3553000,00;0,00;370000,00;1300000,00;320000,00;2100000,00;"
                         "1600000,00;1000000,00;500000,00;3285000,00;3285000,00;3285000,00;3285000,00;0,00;340000,00;"
                         "1200000,00;295000,00;1940000,00;1480000,00;920000,00;462000,00;\r\n"));
    // The lawsuits and the contingency reserve against them.
    EXPECT_EQ(arquivo(dm, "RFIS"), QByteArray("10;000000000000001;02;2023;01; ;150000,00;\r\n"
                                              "11;000000000000001;000001;Reserva de contingencia;150000,00;\r\n"));
    // The bimonthly targets: each nature's months (the property tax early,
    // the service tax, the FPM and the health agents' assistance evenly, the
    // rural land tax by September, the IPVA's share net of its FUNDEB fifth
    // mostly in the first quarter) adding up to the forecast, 3.223.000,00;
    // first bimester 215.000,00 + 70.000,00 + FPM 239.000,00 + 8.000,00 +
    // IPVA 280.000,00.
    EXPECT_EQ(arquivo(dm, "MTBIARREC"),
              QByteArray("812000,00;669000,00;434000,00;425000,00;481800,00;401200,00;\r\n"));
    ConciliacaoAM::TArquivos plano;
    for (const char* codigo : {"REC", "DSP", "MTBIARREC", "MTFIS"})
        plano[QString::fromLatin1(codigo) + QStringLiteral(".CSV")] = arquivo(dm, codigo);
    const QStringList metas =
        ConciliacaoAM::Metas(plano, 2023, {.mtfisTipo = -1, .mtfisReceita = 1, .mtfisDespesa = 3});
    EXPECT_TRUE(metas.isEmpty()) << metas.join(QLatin1Char('\n')).toStdString();
    // The revenue budget by nature in the order of the natures, each with its
    // name and its source, as much as the appropriations of each source: the
    // rural land tax, the property tax (the forecast's total), the service
    // tax, the share of the FPM (1.435.000,00) and the IPVA's share gross
    // (650.000,00) less its FUNDEB fifth (130.000,00), ordinary resources
    // (3.175.000,00), and the Union's health assistance (1600000) of the
    // consortium's 48.000,00.
    EXPECT_EQ(arquivo(dm, "REC"), QByteArray("10;1;02;2; ;11120111;ITR - PRINCIPAL;100000,00;\r\n"
                                             "11;1;1500000;100000,00;\r\n"
                                             "10;2;02;2; ;11125001;IPTU - PRINCIPAL;700000,00;\r\n"
                                             "11;2;1500000;700000,00;\r\n"
                                             "10;3;02;2; ;11145111;ISSQN - PRINCIPAL;420000,00;\r\n"
                                             "11;3;1500000;420000,00;\r\n"
                                             "10;4;02;2; ;17115111;COTA-PARTE DO FPM - COTA MENSAL - PRINCIPAL;"
                                             "1435000,00;\r\n"
                                             "11;4;1500000;1435000,00;\r\n"
                                             "10;5;02;2; ;17135201;ASSISTENCIA FINANCEIRA - AGENTES COMUNITARIOS;"
                                             "48000,00;\r\n"
                                             "11;5;1600000;48000,00;\r\n"
                                             "10;6;02;2; ;17215101;COTA-PARTE DO IPVA - PRINCIPAL;650000,00;\r\n"
                                             "11;6;1500000;650000,00;\r\n"
                                             "10;7;02;1;95;17215101;(DEDUCAO) - COTA-PARTE DO IPVA - PRINCIPAL;"
                                             "-130000,00;\r\n"
                                             "11;7;1500000;-130000,00;\r\n"));
    // The other files with their records: no consideration of the plan's
    // rows.
    for (const char* codigo : {"ORGAO", "LPP", "LOA", "UOC", "PRO", "AMP"})
        EXPECT_FALSE(arquivo(dm, codigo).isEmpty()) << codigo;
    EXPECT_EQ(arquivo(dm, "CONSID"), QByteArray("99;\r\n"));
}

// The plan of 2022 to 2025 and the budget of 2023 agree: the administration's
// program 0002 with its equipment (1001), upkeep (2005) and general services
// (2006) in unit 02001, the health program 0010 with the consortium's care
// (2040) in the same unit, the school network's 0012 with action 2001 in the
// education department's 03001, each action's resources of 2023 (the plan's
// second year) its appropriations (45.000,00; 960.000,00 + 180.000,00;
// 90.000,00; 48.000,00; 1.900.000,00), both units in UOC.
TEST_F(DemoIP2023, PlanAndBudgetAgree)
{
    TdmGera2023 dm;
    Escolhas(dm);
    ASSERT_TRUE(dm.confirmar(1)) << ditas();
    EXPECT_EQ(ExecucaoAno::Texto_Log(dm), QByteArray());
    EXPECT_EQ(Desacordos(arquivo(dm, "AMP"), arquivo(dm, "PRO"), arquivo(dm, "DSP"), arquivo(dm, "UOC"), 2), QStringList());
    EXPECT_EQ(arquivo(dm, "UOC"), QByteArray("02;02001; ;SECRETARIA MUNICIPAL DE ADMINISTRACAO;2;\r\n"
                                             "02;03001; ;SECRETARIA MUNICIPAL DE EDUCACAO;2;\r\n"));
    EXPECT_EQ(arquivo(dm, "PRO"),
              QByteArray("0002;Gestao Administrativa;Manter e modernizar os servicos administrativos do municipio;"
                         "1125000,00;1175000,00;1225000,00;1275000,00;\r\n"
                         "0010;Saude Regionalizada;Garantir o atendimento especializado pelo consorcio intermunicipal "
                         "de saude;44000,00;48000,00;52000,00;56000,00;\r\n"
                         "0012;Educacao de Qualidade;Assegurar o acesso e a permanencia dos alunos no ensino "
                         "fundamental;1850000,00;1900000,00;1950000,00;2000000,00;\r\n"
                         "0090;Operacoes Especiais;Atender aos encargos especiais do municipio;100000,00;100000,00;"
                         "100000,00;100000,00;\r\n"));
    EXPECT_EQ(arquivo(dm, "AMP"),
              QByteArray("10;2;0041;SERVICOS MEDICOS ESPECIALIZADOS;SERVICOS MEDICOS ESPECIALIZADOS;MES ATENDIDO;"
                         "MES;\r\n"
                         "12;02;02001;10;843;0090;0041; ;12,00;12,00;12,00;12,00;40000,00;40000,00;40000,00;"
                         "40000,00;\r\n"
                         "12;02;02001;28;846;0090;0041; ;12,00;12,00;12,00;12,00;60000,00;60000,00;60000,00;"
                         "60000,00;\r\n"
                         "10;2;1001;AQUISICAO DE EQUIPAMENTOS PARA A ADMINISTRACAO;AQUISICAO DE EQUIPAMENTOS PARA A "
                         "ADMINISTRACAO;EQUIPAMENTO ADQUIRIDO;UNIDADE;\r\n"
                         "12;02;02001;04;122;0002;1001; ;8,00;10,00;10,00;12,00;40000,00;45000,00;50000,00;55000,00;\r\n"
                         "10;2;2001;MANUTENCAO DO ENSINO FUNDAMENTAL;MANUTENCAO DO ENSINO FUNDAMENTAL;ALUNO ATENDIDO;"
                         "ALUNO;\r\n"
                         "12;02;03001;12;361;0012;2001; ;1500,00;1500,00;1550,00;1600,00;1850000,00;1900000,00;"
                         "1950000,00;2000000,00;\r\n"
                         "10;2;2005;MANUTENCAO DA SECRETARIA DE ADMINISTRACAO;MANUTENCAO DA SECRETARIA DE "
                         "ADMINISTRACAO;SERVIDOR MANTIDO;SERVIDOR;\r\n"
                         "12;02;02001;04;122;0002;2005; ;60,00;60,00;62,00;62,00;1000000,00;1040000,00;1080000,00;"
                         "1120000,00;\r\n"
                         "10;2;2006;MANUTENCAO DOS SERVICOS GERAIS;MANUTENCAO DOS SERVICOS GERAIS;SECRETARIA ATENDIDA;"
                         "SECRETARIA;\r\n"
                         "12;02;02001;04;122;0002;2006; ;6,00;6,00;6,00;6,00;85000,00;90000,00;95000,00;100000,00;\r\n"
                         "10;2;2040;ATENCAO ESPECIALIZADA PELO CONSORCIO DE SAUDE;ATENCAO ESPECIALIZADA PELO CONSORCIO "
                         "DE SAUDE;CONSULTA REALIZADA;CONSULTA;\r\n"
                         "12;02;02001;10;302;0010;2040; ;1200,00;1300,00;1300,00;1400,00;44000,00;48000,00;52000,00;"
                         "56000,00;\r\n"));
}

} // namespace DemoIPTest2023_
