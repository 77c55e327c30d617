// 5.15 JULGLIC: the judgement of the month's ratified processes, through
// the walk 2021 and 2020 take, in its tables with the process number in 16
// characters.
// Unlike 2023: the layout's record 30, of empty values, for each entity of
// code 0 the database holds (after the discounts); 2021 writes none.
#include "generators/2022/Registros2022.h"

#include "generators/common/arquivos/AM/JULGLIC/Julgamento12.h"
#include "generators/common/arquivos/AM/LinhasVencedoras.h"

namespace JULGLIC_2022_ {

namespace H = Homologados;

// Record 30 has record 20's fields, its amount named as the layout's.
const H::TTabela& k30()
{
    static const H::TTabela t = [] {
        H::TTabela r = H::Tabela20();
        r.back().nome = "percentual";
        return r;
    }();
    return t;
}

void Registros30(TModuloGerador& dm)
{
    H::Registros30_Vazios(dm, k30());
}

Escritores::TTabelasJULGLIC Tabelas_Do_Ano()
{
    Escritores::TTabelasJULGLIC t = Escritores::Tabelas_JULGLIC_Processo16();
    t.registro30 = &Registros30;
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    std::vector<TTabelaRegistro> r = Escritores::Tabelas_AM_JULGLIC(Tabelas_Do_Ano());
    r.push_back(Descrever(QStringLiteral("JULGLIC"), QStringLiteral("30"), k30()));
    return r;
}

} // namespace JULGLIC_2022_
