// 4.13 RESPLIC: the persons responsible for the phases of each process of
// the month with a winning proposal (10) and the members of its
// procurement commissions (20).
// Unlike 2019: only a process released to purchasing is in the month; a
// process's required kinds go by the object, modality and procedure of its
// last row; a kind is told as written ("[1]", not zero-padded); a trading
// session that came by adhesion asks for its auctioneer too.
#include "generators/2018/Registros2018.h"

#include "generators/common/arquivos/AM/RESPLIC/ResponsaveisProcesso12.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/ResponsaveisFases.h"

#include <QHash>
#include <QSet>

namespace RESPLIC_2018_ {

using CamposCds::campo;

// The kinds a process must carry, by the first case its object nature,
// modality and procedure meet.
QStringList Tipos_Exigidos(const QString& natureza, const QString& modalidade, const QString& procedimento)
{
    if (natureza != QLatin1String("6") && modalidade != QLatin1String("4") && procedimento != QLatin1String("2"))
        return {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs, u"7"_qs, u"8"_qs};
    if (natureza == QLatin1String("6"))
        return {u"1"_qs, u"2"_qs, u"5"_qs, u"6"_qs, u"7"_qs, u"8"_qs, u"9"_qs};
    if (modalidade == QLatin1String("4"))
        return {u"1"_qs, u"2"_qs, u"5"_qs, u"6"_qs, u"7"_qs, u"8"_qs};
    return {u"1"_qs, u"2"_qs, u"3"_qs, u"5"_qs, u"6"_qs, u"8"_qs};
}

// Per process number: its kinds as "[1],[2]" and the required kinds of its
// last row.
struct TProcesso {
    QString tipos;
    QStringList exigidos;
};

QHash<QString, TProcesso> Processos(TClientDataSet& cds)
{
    QHash<QString, TProcesso> r;
    for (cds.First(); !cds.Eof(); cds.Next()) {
        TProcesso& p = r[campo(cds, "NROPROCESSO_KWIM").trimmed()];
        if (!p.tipos.isEmpty())
            p.tipos += QLatin1Char(',');
        p.tipos += QLatin1Char('[') + campo(cds, "TIPORESP").trimmed() + QLatin1Char(']');
        p.exigidos = Tipos_Exigidos(campo(cds, "NATUREZAOBJETO").trimmed(), campo(cds, "CODMODALIDADELICITACAO").trimmed(),
                                    campo(cds, "NATUREZAPROCEDIMENTO").trimmed());
    }
    cds.First();
    return r;
}

// A process's first row checks its kinds; a kind above 0 is written.
void Registros10(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    const QHash<QString, TProcesso> processos = Processos(cds);
    QString atual;
    bool primeiro = true;
    for (; !cds.Eof(); dm.Proximo_Registro()) {
        const QString processo = campo(cds, "NROPROCESSO_KWIM").trimmed();
        if (primeiro || processo != atual) {
            primeiro = false;
            atual = processo;
            const TProcesso p = processos.value(processo);
            ResponsaveisFases::Verificar_Tipos(dm, processo, p.tipos, p.exigidos);
        }
        const QString tipo = campo(cds, "TIPORESP").trimmed();
        if (tipo > QLatin1String("0"))
            ResponsaveisProcesso12::Registro10(dm, tipo);
    }
}

// Each trading session is checked once for its auctioneer, whatever the
// order of its members' rows.
void Verificar_Pregoeiros(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux2;
    const auto doPregao = [&] {
        const QString m = campo(cds, "CODMODALIDADELICIT").trimmed();
        return m == QLatin1String("5") || m == QLatin1String("6");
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
    const TModuloGerador::TValores valores = LICITACOES_2018_::Valores(dm);
    const QString doMes = LICITACOES_2018_::Condicoes();
    dm.Abrir_Consulta(ResponsaveisProcesso12::Sql_Registro_10(doMes), dm.CdsAux, valores);
    dm.Abrir_Consulta(ResponsaveisProcesso12::Sql_Registro_20(doMes), dm.CdsAux2, valores);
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

} // namespace RESPLIC_2018_
