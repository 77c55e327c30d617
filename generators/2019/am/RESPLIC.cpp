// 4.13 RESPLIC: the persons responsible for the phases of each process of
// the month with a winning proposal (10) and the members of its
// procurement commissions (20).
// Unlike 2020: the processes that came by adhesion too, and no trading
// session of theirs asks for an auctioneer; the kind of responsibility in
// one digit, written for every kind above 0 whatever the object; a contest
// needs no price research, budget information nor adjudication but every
// other phase; no contracting agent among the commission's roles.
#include "generators/2019/Registros2019.h"

#include "generators/common/arquivos/AM/RESPLIC/ResponsaveisProcesso12.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/ResponsaveisFases.h"

#include <QHash>
#include <QSet>

namespace RESPLIC_2019_ {

using CamposCds::campo;

// The kinds a process must carry, by the first case its object nature,
// modality and procedure meet.
QStringList Tipos_Exigidos(const QString& natureza, const QString& modalidade, const QString& procedimento)
{
    const auto tipos = [](std::initializer_list<const char*> l) {
        QStringList r;
        for (const char* t : l)
            r << QString::fromLatin1(t);
        return r;
    };
    if (natureza != QLatin1String("6") && modalidade != QLatin1String("4") && procedimento != QLatin1String("2"))
        return tipos({"01", "02", "03", "04", "05", "06", "07", "08"});
    if (natureza == QLatin1String("6"))
        return tipos({"01", "02", "05", "06", "07", "08", "09"});
    if (modalidade == QLatin1String("4"))
        return tipos({"01", "02", "05", "06", "07", "08"});
    return tipos({"01", "02", "03", "05", "06", "08"});
}

// A process's first row checks its kinds; a kind above 0 is written.
void Registros10(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    const QHash<QString, QString> tipos = ResponsaveisFases::Tipos_Por_Processo(cds);
    QString atual;
    bool primeiro = true;
    for (; !cds.Eof(); dm.Proximo_Registro()) {
        const QString processo = campo(cds, "NROPROCESSO_KWIM").trimmed();
        if (primeiro || processo != atual) {
            primeiro = false;
            atual = processo;
            ResponsaveisFases::Verificar_Tipos(dm, processo, tipos.value(processo),
                                               Tipos_Exigidos(campo(cds, "NATUREZAOBJETO").trimmed(),
                                                              campo(cds, "CODMODALIDADELICITACAO").trimmed(),
                                                              campo(cds, "NATUREZAPROCEDIMENTO").trimmed()));
        }
        const QString tipo = campo(cds, "TIPORESP").trimmed();
        if (!(tipo > QLatin1String("0")))
            continue;
        ResponsaveisProcesso12::Registro10(dm, tipo);
    }
}

// Each trading session not brought by adhesion is checked once for its
// auctioneer, whatever the order of its members' rows.
void Verificar_Pregoeiros(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux2;
    const auto doPregao = [&] {
        const QString m = campo(cds, "CODMODALIDADELICIT").trimmed();
        return (m == QLatin1String("5") || m == QLatin1String("6")) && campo(cds, "CARONA") != QLatin1String("S");
    };
    QSet<QString> comPregoeiro;
    for (cds.First(); !cds.Eof(); cds.Next())
        if (doPregao() && campo(cds, "CODATRIBUICAO") == QLatin1String("6"))
            comPregoeiro.insert(campo(cds, "NROPROCESSO_KWIM"));
    QSet<QString> vistos;
    for (cds.First(); !cds.Eof(); cds.Next()) {
        const QString processo = campo(cds, "NROPROCESSO_KWIM");
        if (!doPregao() || vistos.contains(processo))
            continue;
        vistos.insert(processo);
        if (!comPregoeiro.contains(processo))
            dm.Gravar_Log({QStringLiteral("(20) PREGOEIRO"), QStringLiteral("NÃO INFORMADO. Processo: ") + processo,
                           QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> CADASTRO DE COMISSÕES/PORTARIAS "),
                           false});
    }
}

void GeraAM_RESPLIC(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    const TModuloGerador::TValores valores = dm.Valores_Licitacoes_Mes();
    dm.Abrir_Consulta(ResponsaveisProcesso12::Sql_Registro_10(RESPONSAVEL_2019_::Processos_Do_Mes()), dm.CdsAux,
                      valores);
    dm.Abrir_Consulta(ResponsaveisProcesso12::Sql_Registro_20(RESPONSAVEL_2019_::Processos_Do_Mes()), dm.CdsAux2,
                      valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    if (!dm.CdsAux.IsEmpty()) {
        Registros10(dm);
        Verificar_Pregoeiros(dm);
        ResponsaveisProcesso12::Registros20(dm);
    }
    // A file without a line still says it is empty.
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.CdsAux2.Close();
    dm.Fechar_Arquivo();
}

std::vector<TTabelaRegistro> Tabelas()
{
    return ResponsaveisProcesso12::Tabelas();
}

} // namespace RESPLIC_2019_
