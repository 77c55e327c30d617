#include "annexes/2023/TDmAnexos2023_oficial.h"

#include "annexes/2023/TLeiautesAnexos2023.h"
#include "annexes/2024/TRestosAnexos2024.h"
#include "annexes/engine/EmpenhosInscritos.h"
#include "annexes/engine/ListaEmpenhos.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"

namespace TDmAnexos2023_oficial_ {

// The previous exercise's payables document rows that rpCancelado counts:
// with a group only, those inscribed with cash whose source code carries
// the group as its 2nd to 4th characters; with a detail only, those without
// cash of that CO; with both or neither, every row. No document, or no
// previous exercise's database, gives none.
ListaEmpenhos inscritosAnterior(const QString& grupo, const QString& detalhe)
{
    const bool soGrupo = !grupo.isEmpty() && detalhe.isEmpty();
    const bool soDetalhe = grupo.isEmpty() && !detalhe.isEmpty();
    return empenhosInscritos(true, [&](const TDataSet& inscritos) {
        const QString caixa = textoInscrito(inscritos, "DISPCAIXA");
        const QString codigo = textoInscrito(inscritos, "FONTERECURSO");
        if (soGrupo && !(caixa == QLatin1String("S") && codigo.size() == grupo.size() + 4
                         && codigo.mid(1, grupo.size()) == grupo))
            return false;
        if (soDetalhe && !(caixa == QLatin1String("N") && textoInscrito(inscritos, "CODCO") == detalhe))
            return false;
        return true;
    });
}

} // namespace TDmAnexos2023_oficial_

TDmAnexos2023_oficial::TDmAnexos2023_oficial() : TDmAnexos2024(leiautesAnexos2023(), 2023)
{
    definePassos(QStringLiteral("II"), [this] { montaLinhasAnexoII2023(); }, [this] { calculaAnexoII(); });
    definePassos(QStringLiteral("III"), [this] { montaLinhasAnexoIII2023(); }, [this] { calculaAnexoIII2023(); });
    definePassos(QStringLiteral("IV"), [this] { montaLinhasAnexoIV2023(); }, [this] { calculaAnexoIV(); });
    definePassos(QStringLiteral("VII"), [this] { montaLinhasAnexoVII2023(); }, [this] { calculaAnexoVII2023(); });
    definePassos(QStringLiteral("VIII"), [this] { montaLinhasAnexoVIII2023(); }, [this] { calculaAnexoVIII2023(); });
}

TDmAnexos2023_oficial::~TDmAnexos2023_oficial() = default;

void TDmAnexos2023_oficial::carregaCodigosReceita()
{
    TCodigosReceita2024::carregaCodigosReceita();
    for (QString* c : {&recTransf_FUNDEB, &recTransf_FUNDEB_VAAT, &recTransf_FUNDEB_VAAF, &recTransf_FUNDEB_VAAR,
                       &recRessarcFundeb, &recRendimentos_Aplic_Financ01, &recRendimentos_Aplic_Financ02,
                       &recRendimentos_Aplic_Financ03, &recRendimentos_Aplic_Financ05, &recRendimentos_Aplic_Financ99})
        if (c->endsWith(QLatin1Char('_')))
            c->back() = QLatin1Char('X');
}

Decimal TDmAnexos2023_oficial::rpCancelado(const QString& tipo, const QString& area)
{
    namespace L = TDmAnexos2023_oficial_;
    if (opcaoDespLiq)
        return {};
    const auto [grupo, detalhe] = TRestosAnexos2024::fonteCancelado(tipo, area);
    const ListaEmpenhos empenhos = L::inscritosAnterior(grupo, detalhe);
    return rotinasRestos().rpCancelado(tipo, area, &empenhos);
}
