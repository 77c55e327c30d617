#include "generators/common/testkit/ExecucaoAno.h"

#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/tests/TelaGravador.h"

#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/testkit/FixturaSQL.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/os/VersaoPrograma.h"
#include "platform/testkit/GoldenFile.h"
#include "platform/ui/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ExecucaoAno {

TSaida Executa(const TAnoTeste& modulo, const TAnoTeste& fixtura, const TCasoMes& caso, const TPreparo& preparo,
               const char* pacote, const TJanela& janela)
{
    TSaida s;
    TestInstalacao inst{fixtura.ano, false};
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    RelogioFixo relogio{fixtura.agora};
    VersaoFixa versao{QStringLiteral("2.1.0.7")};
    TelaGravador g;
    QTemporaryDir saida;
    QFile ini(inst.PastaPrograma() + QStringLiteral("GAVRO.INI"));
    if (!ini.open(QIODevice::Append)) {
        ADD_FAILURE() << ini.fileName().toStdString();
        return s;
    }
    ini.write("[GERADOR]\r\nCNPJ_Fornecedor_Software=00.111.222/0001-33\r\n");
    ini.close();
    const QString fixturas = fixtura.pasta + QStringLiteral("fixtures/");
    const QString pacoteCaso = QString::fromLatin1(caso.pacote);
    FixturaSQL::Carrega(inst, fixturas + QStringLiteral("AM/"), QStringLiteral("base.sql"));
    if (preparo)
        preparo(inst, fixturas);
    else
        FixturaSQL::Carrega(inst, fixturas + pacoteCaso + QLatin1Char('/'),
                            QString::fromLatin1(caso.arquivo) + QLatin1Char('/') + QString::fromLatin1(caso.caso)
                                + QStringLiteral(".sql"));
    if (caso.anterior) {
        const QString ano = QString::number(fixtura.ano.toInt() - 1);
        inst.CriaBase(ano);
        FixturaSQL::Carrega(inst, fixturas + pacoteCaso + QLatin1Char('/'),
                            QString::fromLatin1(caso.arquivo) + QLatin1Char('/') + QString::fromLatin1(caso.anterior),
                            ano);
    }
    inst.CriaDM();
    if (caso.base >= 0) {
        DM->CadCli->refreshConnection(caso.base);
        if (DM->CadCli->DB() != caso.base) {
            ADD_FAILURE() << "client base " << caso.base << " not opened";
            return s;
        }
    }
    TCasoMes doModulo = caso;
    if (pacote)
        doModulo.pacote = pacote;
    const std::unique_ptr<TModuloTeste> m = modulo.cria(g, doModulo, fixtura.ano, saida.path() + QLatin1Char('/'));
    if (!m)
        return s;
    // The window's widths of commitment and liquidation numbers and its kind
    // of statements, which every year's module takes alike.
    if (auto* dm = dynamic_cast<TModuloGerador*>(&m->Motor())) {
        dm->tamanhoEmp = caso.tamanhoEmp;
        dm->tamanhoLiq = caso.tamanhoLiq;
        if (caso.tipoDCASP)
            dm->tipoDCASP = QString::fromLatin1(caso.tipoDCASP);
        if (janela)
            janela(*dm);
    }
    if (!m->Escreve(doModulo)) {
        ADD_FAILURE() << modulo.ano.toStdString() << " has no writer of " << doModulo.pacote << " " << caso.arquivo;
        return s;
    }
    s.log = Texto_Log(m->Motor());
    QFile f(m->Motor().PathCSV + QString::fromLatin1(caso.arquivo) + QStringLiteral(".CSV"));
    s.existe = f.open(QIODevice::ReadOnly);
    if (s.existe)
        s.arquivo = f.readAll();
    s.outros = QDir(m->Motor().PathCSV).entryList(QDir::Files, QDir::Name);
    s.outros.removeAll(QString::fromLatin1(caso.arquivo) + QStringLiteral(".CSV"));
    for (const QString& fechado : m->Motor().ArquivosExecucao)
        s.fechados << QFileInfo(fechado).fileName();
    return s;
}

QString Golden(const TAnoTeste& ano, const TCasoMes& caso)
{
    return GoldenFile::SourcePath(ano.pasta + QStringLiteral("golden/") + QString::fromLatin1(caso.pacote)
                                  + QLatin1Char('/') + QString::fromLatin1(caso.arquivo) + QLatin1Char('/')
                                  + QString::fromLatin1(caso.caso));
}

void Preparar_Edital(TModuloGerador& dm, const TCasoMes& caso)
{
    if (caso.remessa)
        dm.nroSeqRemessaMes = QString::fromLatin1(caso.remessa);
    if (caso.linkEdital)
        dm.linkEdital = QString::fromLatin1(caso.linkEdital);
}

void Preparar_Modulo(TModuloGerador& dm, TelaGravador& tela, const TCasoMes& caso, const QString& exercicio,
                     const QString& saida, const QStringList& itens)
{
    dm.tela = tela.tela();
    dm.CodEntidade = caso.entidade;
    dm.FazPrefeitura = caso.entidade == 1;
    dm.cgcEntidade = QStringLiteral("11.222.333/0001-81");
    dm.CgcENT = QStringLiteral("11222333000181");
    dm.CodMunENT = QStringLiteral("01338");
    dm.codMunicipio = dm.CodMunENT;
    dm.CodigoSicom = QStringLiteral("02");
    dm.tipoOrgao = QString::fromLatin1(caso.tipoOrgao);
    dm.AnoAtu = exercicio;
    dm.mesAtu = QString::fromLatin1(caso.mes);
    dm.DataINI = QStringLiteral("01.") + dm.mesAtu + QLatin1Char('.') + exercicio;
    dm.DataFIM = QString::number(TModuloGerador::Ultimo_Dia_Mes(dm.DataINI)) + dm.DataINI.mid(2);
    // Today as the run keeps it, and no half-yearly fiscal reports.
    dm.DataATU = Relogio::hoje().toString(QStringLiteral("ddMMyyyy"));
    dm.OpcaoSemestral = 2;
    dm.nroSeqRemessaMes = QStringLiteral("1");
    dm.nroSeqRemessaCadBas = QString::fromLatin1(caso.sequencia);
    dm.FAmbienteEdital = QStringLiteral("PRODUCAO");
    // The new submission control, ticked in every window that offers it.
    dm.FUsarControleNovoEdital = true;
    dm.FProcLicAnuladoLista = std::make_unique<QStringList>();
    Preparar_Edital(dm, caso);
    dm.PathDOCS = saida + QStringLiteral("DOCUMENTOS_EDITAL/");
    QDir().mkpath(dm.PathDOCS);
    dm.PathCSV = saida;
    for (const QString& item : itens)
        tela.checkTXT.adicionar(item, true);
}

void Confere_Golden(const TAnoTeste& ano, const TCasoMes& caso, const TSaida& saida)
{
    ASSERT_TRUE(saida.existe) << caso.arquivo << " was not written";
    const QString golden = Golden(ano, caso);
    EXPECT_TRUE(GoldenFile::CompareBytes(saida.arquivo, golden + QStringLiteral(".CSV")));
    EXPECT_TRUE(GoldenFile::CompareBytes(saida.log, golden + QStringLiteral(".log")));
}

std::string Nome_Caso(const TCasoMes& caso)
{
    return std::string(caso.arquivo) + "_" + caso.caso;
}

QByteArray Texto_Log(TMotorGerador& motor)
{
    QByteArray texto;
    TClientDataSet& log = motor.CdsLog;
    for (log.First(); !log.Eof(); log.Next()) {
        QStringList campos;
        for (const char* n : {"STATUS", "ARQUIVO", "REGISTRO", "TIPOARQUIVO", "DESCRICAO", "RESOLVER"})
            campos << log.FieldByName(QString::fromLatin1(n)).AsString();
        texto += campos.join(QStringLiteral(" | ")).toUtf8() + '\n';
    }
    return texto;
}

TSaida Executa_Com_Exercicio(const TAnoTeste& ano, const TCasoExercicio& c)
{
    TPreparo preparo;
    if (c.exercicio)
        preparo = [&c](TestInstalacao& inst, const QString& fixturas) {
            const QString pasta = fixturas + QString::fromLatin1(c.caso.pacote) + QLatin1Char('/');
            const QString base = QString::fromLatin1(c.caso.arquivo) + QLatin1Char('/') + QString::fromLatin1(c.caso.caso);
            FixturaSQL::Carrega(inst, pasta, base + QStringLiteral(".sql"));
            const QString exercicio = QString::fromLatin1(c.exercicio);
            inst.CriaBase(exercicio);
            FixturaSQL::Carrega(inst, pasta, base + QLatin1Char('_') + exercicio + QStringLiteral(".sql"), exercicio);
        };
    TJanela janela;
    if (c.unidResplic)
        janela = [&c](TModuloGerador& dm) { dm.CodUnid_Resplic = QString::fromLatin1(c.unidResplic); };
    return Executa(ano, ano, c.caso, preparo, nullptr, janela);
}

QByteArrayList Linhas(const QByteArray& bytes)
{
    QByteArrayList linhas = bytes.split('\n');
    for (QByteArray& l : linhas)
        l.chop(l.endsWith('\r') ? 1 : 0);
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

} // namespace ExecucaoAno
