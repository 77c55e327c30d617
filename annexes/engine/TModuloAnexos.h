#pragma once
// The frame every annex module from 2021 on shares: one print runs the
// revenue codes, the annex's empty tables, its fixed lines, its computation
// and its preview, in that order, and shows the first error once. An annex
// may compute another inside its own run (imprimir without preview); an
// error there is shown by that inner run and the outer one goes on.
#include "annexes/IModuloAnexosAno.h"
#include "annexes/engine/TQuadrosAnexo.h"
#include "core/TdmBase.h"
#include "platform/db/TFDQuery.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class TReport;

class TModuloAnexos : public TdmBase, public IModuloAnexosAno {
public:
    ~TModuloAnexos() override;

    // Errors are shown here as "O seguinte erro ocorreu ao imprimir o
    // anexo: " and the message, and go no further.
    void imprimir(const QString& anexo, bool imprime) override;

    TQuadrosAnexo& quadros() { return m_quadros; }

    // The report of the annex, exactly as the code is written ("II" ...
    // "VIII"); nullptr when there is none.
    virtual TReport* relatorio(const QString& anexo) = 0;

    // The exercise of the open database (the client record's year); a text
    // that is not a year raises the conversion error.
    int exercicio() const;
    // The period ends on 31 December of the exercise.
    bool fimDeExercicio() const;

protected:
    explicit TModuloAnexos(std::vector<TLeiauteQuadro> leiautes);

    // Refuses, before anything is computed, what the user typed that the
    // annex cannot use (raises with a text that names it).
    virtual void validaEntradas(const QString& anexo);
    virtual void carregaCodigosReceita() = 0;
    // Each annex's fixed lines and computation, by code; a later call for
    // the same code replaces its steps.
    void definePassos(const QString& anexo, std::function<void()> linhas, std::function<void()> calculo);
    // Codes upper-cased; by default the steps given for the code.
    virtual void montaLinhas(const QString& anexo);
    // One annex's computation; the frame resets the annex's tables after it
    // whatever happens, and closes the result set.
    virtual void calculaAnexo(const QString& anexo);
    // The quadros printed in ORDENACAO order ("II", "I"), computed in their
    // key order.
    virtual std::vector<std::pair<QString, QString>> ordenadosNaImpressao() const { return {}; }

    void calculaValores(const QString& anexo);
    // After the values, before the preview: which quadros the reports show
    // for the period.
    virtual void visibilidadeQuadros() {}
    virtual void imprimeRelatorio(TReport* relatorio);

    // Opens `sql` on the module's connection; INICIO and FIM, when the text
    // has them, are bound to dataIni and dataFim, and so is every extra.
    void abre(TFDQuery& q, const QString& sql, const std::vector<std::pair<QString, Variant>>& extras = {});
    // The first column of the first row in cents; 0 without rows or when null.
    Decimal valorUnico(const QString& sql, const std::vector<std::pair<QString, Variant>>& extras = {});

    // Annex VI's two lines, "10 - Saúde" and "Total", at 0: no query feeds
    // the application of the health residue.
    void gravaLinhasAnexoVI();

    // The result set the fill steps read.
    TFDQuery cdsAUX;

private:
    struct TPassosAnexo {
        QString codigo;
        std::function<void()> linhas;
        std::function<void()> calculo;
    };
    std::vector<TPassosAnexo> m_passos;
    TQuadrosAnexo m_quadros;
};
