#pragma once
// The qualification file (HABLIC) of the monthly package as the layouts
// that send it there write it: the suppliers taking part in the month's
// processes with a winning proposal, each among the accepted winners of its
// own process, with their registration and certificates (10) and the
// members of a company's partnership (11), of the tendering modalities by
// the process's own text. Each year passes the tables of its records'
// fields, the condition its processes of the month meet and whose partners
// it checks.
#include "generators/common/arquivos/HabilitacaoLicitacao.h"

#include <QString>
#include <functional>
#include <vector>

class TClientDataSet;
class TListasRemessa;
class TModuloGerador;

namespace HabilitacaoMes {

using TValores = HabilitacaoLicitacao::TValores;
using TTabela = HabilitacaoLicitacao::TTabela;

// CdsAux's current supplier: its fields of the records as worked out.
struct THabilitado : HabilitacaoLicitacao::TEmpresa {
    TValores v{};
    bool juridica() const { return v.tipoDocumento == QLatin1String("2"); }
};

// The tables of the layouts that take the fields alike: the process number
// in 16 characters, record 11 with the supplier's document type.
const TTabela& Registro10();
const TTabela& Registro11();

// A year's table: `tabela` without the field `nome`, or with its width
// `tamanho`.
using ::Com_Tamanho;
using ::Sem_Campo;

// The processes of the first award in a reverse auction only: "AND" and an
// SQL condition over the final result F and CADLIC `alias`.
QString Pregao_Primeira_Adjudicacao(const QString& alias);

// The checks of a winning company's partner, the row of `socio`, one of
// `socios`.
void Verificar_Socio_Vencedor(TModuloGerador& dm, const THabilitado& h, TClientDataSet& socio, int socios);

struct TAno {
    const TTabela* registro10 = &Registro10();
    const TTabela* registro11 = &Registro11();
    // The conditions the entity's processes of the month meet, over CADLIC
    // `alias` and its final result F, as SQL_Licitacoes_Mes puts them.
    std::function<QString(const QString& alias)> processos;
    // A year's check of CdsAux's current supplier before its record 10.
    std::function<void(TModuloGerador&, const THabilitado&)> verificacao10{};
    // The checks of a company's partner.
    std::function<void(TModuloGerador&, const THabilitado&, TClientDataSet& socio, int socios)> verificarSocio =
        Verificar_Socio_Vencedor;
    // A year's own records 20, after every supplier's, each counted.
    void (*registros20)(TModuloGerador& dm) = nullptr;
};

// The tables described for the comparison of years.
std::vector<TTabelaRegistro> Descrever(const TAno& ano);

// The file, opened by the running writer's title and closed here: each
// supplier (its code and its partners' told to `listas`) with its record 10
// and a company's records 11, then the year's records 20, "99;" when there
// is none.
void Gerar(TModuloGerador& dm, TListasRemessa& listas, const TAno& ano);

} // namespace HabilitacaoMes
