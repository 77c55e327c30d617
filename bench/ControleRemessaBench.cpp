// The submission-control window on a large exercise: 2,000 submissions of
// three entities, each with three process rows. Every move in the list reads
// the list again from the database; times a walk through the list, one move
// at a time as the arrow key makes it, against the bare fetch of the same
// list query, as a ratio in one run.
#include "bench/BaseBench.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/FirebirdEnv.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"
#include "platform/db/TFDScript.h"
#include "platform/os/ProcessLocale.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmProcLic.h"
#include "registrations/ui/TFrmControleRemessa.h"
#include "registrations/ui/TGradeCadastro.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <vector>

namespace ControleRemessaBench_ {

using namespace BaseBench;

constexpr int kRemessas = 2000;
constexpr int kMovimentos = 100;
constexpr int kRodadas = 5;
const QString kAno = QStringLiteral("2026");

void remessas(const QString& caminho)
{
    TFDConnection c;
    c.Params().SetUserName(QStringLiteral("SYSDBA"));
    c.Params().SetDatabase(caminho);
    c.Open();
    c.ExecSQL(QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', :ANO)"),
              {Variant(kAno)});
    c.ExecSQL(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC) VALUES (1, 'Prefeitura', '1')"));
    c.ExecSQL(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC) VALUES (2, 'Câmara', '2')"));
    c.ExecSQL(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC) VALUES (3, 'Fundo', '3')"));
    c.ExecSQL(QStringLiteral(
                  "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE P INTEGER; BEGIN WHILE (I <= %1) DO BEGIN "
                  "INSERT INTO GAVRO_CTRL_REMESSA (PK_GAVRO_CTRL_REMESSA, EMPRESA, DB, AMBIENTE, NUMERO, DT_REFERENCIA, "
                  "SITUACAO, PACOTE, DECLARANTE_CNPJ, DECLARANTE_RAZAO, PRAZO_ENVIO, OBSERVACOES) VALUES (:I, MOD(:I, 3) + 1, "
                  "-1, 'PRODUCAO', :I, DATEADD(MOD(:I, 12) MONTH TO DATE '2026-01-01'), 'Digitada', 'MISC', "
                  "'11.111.111/0001-11', 'Entidade ' || MOD(:I, 3), DATE '2026-02-17', 'Remessa ' || :I); "
                  "P = 1; WHILE (P <= 3) DO BEGIN "
                  "INSERT INTO GAVRO_CTRL_PROCESSO (PK_GAVRO_CTRL_PROCESSO, FK_GAVRO_CTRL_REMESSA, DB, CADLIC_PROCLIC, "
                  "ARQUIVO, FASE_PACOTE, PACOTE) VALUES (:I * 10 + :P, :I, -1, LPAD(:I * 3 + :P, 6, '0') || '/26', "
                  "'EDITAL', 'Fase de Itens/Pacote \"PUBLICACAO\"', 1); P = P + 1; END "
                  "I = I + 1; END END")
                  .arg(kRemessas));
    c.Close();
}

} // namespace ControleRemessaBench_

int main(int argc, char** argv)
{
    using namespace ControleRemessaBench_;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetProcessLocale();
    FirebirdEnv::Ensure();
    try {
        const Pastas pastas(kAno);
        const QString& programa = pastas.programa;
        const QString base = pastas.Base(kAno);
        QElapsedTimer preparo;
        preparo.start();
        criaBase(base);
        remessas(base);
        std::printf("%d remessas (3 processos cada), preparadas em %.1f s\n", kRemessas, preparo.nsecsElapsed() / 1e9);
        Define_Pasta_Programa(programa);
        DM = new TDM();
        {
            ScriptedDialogService dialogos;
            DialogServiceScope escopo(dialogos);
            auto* j = new TFrmControleRemessa;
            j->resize(1200, 700);
            j->show();
            QApplication::processEvents();
            TdmProcLic& dm = *j->dm();
            if (dm.cdsCtrl_Remessa_vis.RecordCount() != kRemessas)
                throw Exception(QStringLiteral("lista com %1 remessas").arg(dm.cdsCtrl_Remessa_vis.RecordCount()));
            // The list's own statement and values, fetched whole.
            auto bruta = [&] {
                TFDQuery q(&DM->Conexao);
                q.setSQL(dm.sqlCtrl_Remessa_vis.SQL());
                q.ParamByName(QStringLiteral("PRM_DB")).setAsInteger(-1);
                q.ParamByName(QStringLiteral("AMBIENTE")).setAsString(QStringLiteral("PRODUCAO"));
                q.Open();
                return q.RecordCount();
            };
            TGradeCadastro* g = j->DBGridRemessas;
            g->setFocus();
            int direcao = Qt::Key_Down;
            auto anda = [&] {
                for (int i = 0; i < kMovimentos; ++i) {
                    QKeyEvent e(QEvent::KeyPress, direcao, Qt::NoModifier);
                    QApplication::sendEvent(g, &e);
                    QApplication::processEvents();
                }
                direcao = direcao == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down;
            };
            bruta();
            // The list opens on the first submission the query gives, wherever
            // the list's own order puts it.
            const int inicio = dm.cdsCtrl_Remessa_vis.RecNo();
            if (inicio + kMovimentos > kRemessas)
                direcao = Qt::Key_Up;
            anda();
            const int antes = dm.cdsCtrl_Remessa_vis.RecNo();
            std::vector<double> b, m;
            for (int r = 0; r < kRodadas; ++r) {
                b.push_back(ms([&] {
                    for (int i = 0; i < kMovimentos; ++i)
                        if (bruta() != kRemessas)
                            throw Exception(QStringLiteral("busca incompleta"));
                }));
                m.push_back(ms(anda));
            }
            if (std::abs(antes - inicio) != kMovimentos)
                throw Exception(QStringLiteral("a lista não andou (registro %1)").arg(antes));
            const double mb = mediana(b) / kMovimentos, mm = mediana(m) / kMovimentos;
            std::printf("busca simples da lista (%d linhas):        %8.2f ms\n", kRemessas, mb);
            std::printf("um movimento na lista (releitura inclusa): %8.2f ms  razão %.2f\n", mm, mm / mb);
            if (!dialogos.Calls().empty())
                throw Exception(QStringLiteral("mensagem inesperada: %1").arg(dialogos.Calls().front().text));
            delete j;
        }
        delete DM;
        DM = nullptr;
        Define_Pasta_Programa(QString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        delete DM;
        DM = nullptr;
        return 1;
    }
    return 0;
}
