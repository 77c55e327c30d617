/*
 * Ties the annexes of the year to the shared engine. The constructor gives the engine two steps
 * for each annex, its fixed lines and its computation, and creates the payables routines to which
 * the rp methods pass their calls. The report layouts are built on first request and read the
 * module's data through callbacks. A later-told year derives from this class and gives its own
 * steps where it differs.
 */
#include "annexes/2024/TDmAnexos2024.h"

#include "annexes/2024/TLeiautesAnexos2024.h"
#include "annexes/2024/TRelatoriosAnexos2024.h"
#include "annexes/2024/TRestosAnexos2024.h"
#include "core/TDM.h"

TDmAnexos2024::TDmAnexos2024() : TDmAnexos2024(leiautesAnexos2024(), 2024) {}

// The bases are built before m_restos, which is why Conexao() can be called here. The routines
// receive a reference to a module still under construction.
TDmAnexos2024::TDmAnexos2024(std::vector<TLeiauteQuadro> leiautes, int anoRelatorios)
    : TModuloAnexos(std::move(leiautes)), m_anoRelatorios(anoRelatorios),
      m_restos(std::make_unique<TRestosAnexos2024>(*this, Conexao()))
{
    // Each annex's fixed lines and computation, by code.
    const auto passo = [this](const char* anexo, void (TDmAnexos2024::*linhas)(), void (TDmAnexos2024::*calculo)()) {
        // The pointers name methods that are not virtual, so redefining one in a derived class
        // changes nothing here. A derived constructor runs later and passes its own steps to
        // definePassos, as 2023 does for five annexes.
        definePassos(QString::fromLatin1(anexo), [this, linhas] { (this->*linhas)(); },
                     [this, calculo] { (this->*calculo)(); });
    };
    passo("II", &TDmAnexos2024::montaLinhasAnexoII, &TDmAnexos2024::calculaAnexoII);
    passo("III", &TDmAnexos2024::montaLinhasAnexoIII, &TDmAnexos2024::calculaAnexoIII);
    passo("IV", &TDmAnexos2024::montaLinhasAnexoIV, &TDmAnexos2024::calculaAnexoIV);
    passo("V", &TDmAnexos2024::montaLinhasAnexoV, &TDmAnexos2024::calculaAnexoV);
    passo("VI", &TDmAnexos2024::montaLinhasAnexoVI, &TDmAnexos2024::calculaAnexoVI);
    passo("VII", &TDmAnexos2024::montaLinhasAnexoVII, &TDmAnexos2024::calculaAnexoVII);
    passo("VIII", &TDmAnexos2024::montaLinhasAnexoVIII, &TDmAnexos2024::calculaAnexoVIII);
}

// Defined here, where the two classes held by unique_ptr are complete; the header only declares
// them.
TDmAnexos2024::~TDmAnexos2024() = default;

TReport* TDmAnexos2024::relatorio(const QString& anexo)
{
    // Built once and then kept. The callbacks read the dates and the exercise when they are
    // called, so a period changed later still reaches the reports.
    if (!m_relatorios) {
        TContextoRelatorioAnexo contexto;
        contexto.tabela = [this](const QString& a, const QString& q) { return quadros().tabela(a, q); };
        contexto.dataIni = [this] { return dataIni; };
        contexto.dataFim = [this] { return dataFim; };
        contexto.exercicio = [this] { return exercicio(); };
        m_relatorios = std::make_unique<TRelatoriosAnexos2024>(std::move(contexto), m_anoRelatorios);
    }
    return m_relatorios->relatorio(anexo);
}

QString TDmAnexos2024::getCodigoUsuario() const
{
    return DM ? DM->getKWIM_NumeroUsuario() : QString();
}

Decimal TDmAnexos2024::rpPagoSemDisponibilidade(const QString& tipo, const QString& grupo)
{
    return m_restos->rpPagoSemDisponibilidade(tipo, grupo);
}

Decimal TDmAnexos2024::rpPagoSemDisponibilidadeFonte(const QString& tipo, const QString& area, const QString& grupo)
{
    return m_restos->rpPagoSemDisponibilidadeFonte(tipo, area, grupo);
}

Decimal TDmAnexos2024::rpCancelado(const QString& tipo, const QString& area)
{
    // The 2023 module overrides this to pass a list of commitments as well.
    return m_restos->rpCancelado(tipo, area);
}

Decimal TDmAnexos2024::rpInscritoSemDisponibilidade(const QString& tipo, const QString& area)
{
    return m_restos->rpInscritoSemDisponibilidade(tipo, area);
}

void TDmAnexos2024::validaEntradas(const QString& anexo)
{
    TModuloAnexos::validaEntradas(anexo);
    // Annex II computes annex III inside its own run: its laws are refused
    // before either starts.
    const QString a = anexo.toUpper();
    // The code is compared in capitals, so "ii" is checked like "II".
    if (a == QLatin1String("II") || a == QLatin1String("III"))
        validaAnexoIII();
}

std::vector<std::pair<QString, QString>> TDmAnexos2024::ordenadosNaImpressao() const
{
    return {{QStringLiteral("II"), QStringLiteral("I")}, {QStringLiteral("IV"), QStringLiteral("I")}};
}
