#include "annexes/2023/TDmAnexos2023_oficial.h"

#include "annexes/2023/TLeiautesAnexos2023.h"
#include "annexes/2024/TRestosAnexos2024.h"
#include "annexes/engine/ListaEmpenhos.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/dataset/TField.h"

namespace TDmAnexos2023_oficial_ {

QString texto(const TDataSet& ds, const char* campo)
{
    const TField* f = ds.FindField(QLatin1String(campo));
    return f ? f->AsString() : QString();
}

// The previous exercise's payables document rows that rpCancelado counts:
// with a group only, those inscribed with cash whose source code carries
// the group as its 2nd to 4th characters; with a detail only, those without
// cash of that CO; with both or neither, every row. No document, or no
// previous exercise's database, gives none.
ListaEmpenhos inscritosAnterior(const QString& grupo, const QString& detalhe)
{
    ListaEmpenhos empenhos;
    if (!DM)
        return empenhos;
    const QString documento = Retorna_Caminho(QStringLiteral("D")) + QStringLiteral("GAVRO_IDERP.XML");
    if (!DM->XML_DB_EXISTE(documento, true))
        return empenhos;
    TClientDataSet inscritos;
    DM->LOAD_XML_DB(inscritos, documento, true);
    if (!inscritos.Active())
        return empenhos;
    const bool soGrupo = !grupo.isEmpty() && detalhe.isEmpty();
    const bool soDetalhe = grupo.isEmpty() && !detalhe.isEmpty();
    for (inscritos.First(); !inscritos.Eof(); inscritos.Next()) {
        const QString caixa = texto(inscritos, "DISPCAIXA");
        const QString codigo = texto(inscritos, "FONTERECURSO");
        if (soGrupo && !(caixa == QLatin1String("S") && codigo.size() == grupo.size() + 4
                         && codigo.mid(1, grupo.size()) == grupo))
            continue;
        if (soDetalhe && !(caixa == QLatin1String("N") && texto(inscritos, "CODCO") == detalhe))
            continue;
        empenhos.adiciona(texto(inscritos, "NEMPG"));
    }
    return empenhos;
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
