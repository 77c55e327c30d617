#include "annexes/2023/TDmAnexos2023_oficial.h"

#include "annexes/2023/TLeiautesAnexos2023.h"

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
    return TDmAnexos2024::rpCancelado(tipo, area);
}
