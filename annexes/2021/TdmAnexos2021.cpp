/*
 * Ties the 2021 annex module together: the constructor registers a line step and a calculation
 * step per annex, and the plan methods pass on the year's fill and formula settings. The report
 * object is made on first demand and reads tables, dates and year-end visibility through callbacks
 * into this module. visibilidadeQuadros sets the flag behind that last callback, so it has to run
 * before a report prints for its period.
 */
#include "annexes/2021/TdmAnexos2021.h"

#include "annexes/2021/TLeiautesAnexos2021.h"
#include "annexes/2021/TRelatoriosAnexos2021.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"

TdmAnexos2021::TdmAnexos2021() : TdmAnexos2021(leiautesAnexos2021(), 2021) {}

TdmAnexos2021::TdmAnexos2021(std::vector<TLeiauteQuadro> leiautes, int anoRelatorios)
    : TModuloAnexos(std::move(leiautes)), m_anoRelatorios(anoRelatorios)
{
    // Turns two member pointers into closures on this object, so the base class can run an annex
    // by its code alone.
    const auto passo = [this](const char* anexo, void (TdmAnexos2021::*linhas)(), void (TdmAnexos2021::*calculo)()) {
        definePassos(QString::fromLatin1(anexo), [this, linhas] { (this->*linhas)(); },
                     [this, calculo] { (this->*calculo)(); });
    };
    passo("II", &TdmAnexos2021::montaLinhasAnexoII, &TdmAnexos2021::calculaAnexoII);
    passo("III", &TdmAnexos2021::montaLinhasAnexoIII, &TdmAnexos2021::calculaAnexoIII);
    passo("IV", &TdmAnexos2021::montaLinhasAnexoIV, &TdmAnexos2021::calculaAnexoIV);
    passo("V", &TdmAnexos2021::montaLinhasAnexoV, &TdmAnexos2021::calculaAnexoV);
    passo("VI", &TdmAnexos2021::montaLinhasAnexoVI, &TdmAnexos2021::calculaAnexoVI);
    passo("VII", &TdmAnexos2021::montaLinhasAnexoVII, &TdmAnexos2021::calculaAnexoVII);
    passo("VIII", &TdmAnexos2021::montaLinhasAnexoVIII, &TdmAnexos2021::calculaAnexoVIII);
}

TdmAnexos2021::~TdmAnexos2021() = default;

std::optional<TPreenchimento> TdmAnexos2021::planoPreenchimento(const QString& anexo, const QString& quadro) const
{
    return TPlanosAnexos2021::preenchimento(anexo, quadro);
}

std::optional<TPlanoFormulas> TdmAnexos2021::planoFormulas(const QString& anexo, const QString& quadro) const
{
    return TPlanosAnexos2021::formulas(anexo, quadro);
}

TReport* TdmAnexos2021::relatorio(const QString& anexo)
{
    if (!m_relatorios) {
        TContextoRelatorioAnexo contexto;
        // The callbacks capture this and are evaluated when called, so a report built once still
        // follows later changes of period.
        contexto.tabela = [this](const QString& a, const QString& q) { return quadros().tabela(a, q); };
        contexto.dataIni = [this] { return dataIni; };
        contexto.dataFim = [this] { return dataFim; };
        contexto.exercicio = [this] { return exercicio(); };
        contexto.visivel = [this](const QString& sub) {
            return m_quadrosFimDeAno || !TRelatoriosAnexos2021::quadrosDeFimDeAno().contains(sub);
        };
        m_relatorios = std::make_unique<TRelatoriosAnexos2021>(std::move(contexto), m_anoRelatorios);
    }
    return m_relatorios->relatorio(anexo);
}

void TdmAnexos2021::visibilidadeQuadros()
{
    // The end month counts only when the start month does not.
    const auto fimDeAno = [](const QDate& d) {
        if (!d.isValid())
            throw EConvertError(QStringLiteral("Data inválida no período do anexo"));
        return d.month() == 11 || d.month() == 12;
    };
    // September to October gives false, October to November true. With a start in November the end
    // date is not looked at, not even for validity.
    m_quadrosFimDeAno = fimDeAno(dataIni) || fimDeAno(dataFim);
}

QString TdmAnexos2021::getCodigoUsuario() const
{
    // Empty while no core data module exists.
    return DM ? DM->getKWIM_NumeroUsuario() : QString();
}
