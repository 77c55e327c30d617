#include "generators/common/arquivos/IP/MTFIS/MTFISDezMetas.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <array>
#include <map>

namespace MTFISDezMetas_ {

// The nine values of a goal: current (RR), constant (ST) and the share of
// the product (PIB) for the years A, B, C.
using Valores = std::array<double, 9>;

const char* const kColunas[] = {"VCRRA", "VCSTA", "VPIBA", "VCRRB", "VCSTB", "VPIBB", "VCRRC", "VCSTC", "VPIBC"};

// A field after the year: a goal's code and its column (0 current,
// 1 constant, 2 share of the product).
struct TCampoMeta {
    int cod;
    int coluna;
};

const std::vector<TCampoMeta>& Campos()
{
    static const std::vector<TCampoMeta> campos = [] {
        std::vector<TCampoMeta> c;
        for (const int coluna : {0, 1, 2})
            for (int cod = 1; cod <= 8; ++cod)
                c.push_back({cod, coluna});
        for (const int cod : {9, 10})
            for (const int coluna : {0, 1})
                c.push_back({cod, coluna});
        c.push_back({9, 2});
        c.push_back({10, 2});
        return c;
    }();
    return campos;
}

// The year `ano` (0, 1, 2: the letters A, B, C); a goal without a row is 0.
QString Linha(const std::map<int, Valores>& metas, int exercicio, int ano)
{
    QString texto = Formata_Campo(QStringLiteral("IN"), 4, QString::number(exercicio + ano));
    for (const TCampoMeta& c : Campos()) {
        const auto achada = metas.find(c.cod);
        const double v = achada != metas.end() ? achada->second[size_t(ano * 3 + c.coluna)] : 0.0;
        texto += c.coluna == 2 ? Formata_Campo(QStringLiteral("VL3"), 7, Formata_Valor(v, 3))
                               : Formata_Campo(QStringLiteral("VL"), 14, Formata_Valor(v, 2));
    }
    return texto;
}

} // namespace MTFISDezMetas_

void Escritores::GeraIP_MTFIS_Dez_Metas(TModuloGerador& dm)
{
    using namespace MTFISDezMetas_;
    if (!dm.Abrir_Arquivo())
        return;
    // Only the exercise's rows: the next year's law kept beside them must
    // not replace its goals. Of two rows of one code, the later counts.
    dm.Abrir_Consulta(QStringLiteral("select cod, vcrra, vcsta, vpiba, vcrrb, vcstb, vpibb, vcrrc, vcstc, vpibc "
                                  "from ldo_meta where ano = :ANO order by pk_ldo_meta"),
                   dm.cdsAux7, {{QStringLiteral("ANO"), Variant(dm.AnoAtu)}});
    std::map<int, Valores> metas;
    for (dm.cdsAux7.First(); !dm.cdsAux7.Eof(); dm.cdsAux7.Next()) {
        const int cod = dm.cdsAux7.FieldByName(QStringLiteral("COD")).AsInteger();
        if (cod < 1 || cod > 10)
            continue;
        Valores v;
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = dm.cdsAux7.FieldByName(QString::fromLatin1(kColunas[i])).AsFloat();
        metas[cod] = v;
    }
    dm.cdsAux7.Close();
    const int exercicio = dm.AnoAtu.toInt();
    for (int ano = 0; ano < 3; ++ano)
        dm.Gravar_Linha(Linha(metas, exercicio, ano), true);
    dm.Fechar_Arquivo();
}
