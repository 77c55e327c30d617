#pragma once
// The pension fund's DIPR statement: a header (record 10) per DIPR code and
// its detail records, one XML document per record type in DM's store. The
// layout (LeiauteDIPR) gives the record types, fields and checks; the rest is
// one design for both layouts. Detail rows are saved to their documents at
// once, apart from the header; detail checks warn and let the row be saved,
// header checks stop its save.
#include "core/TdmBase.h"
#include "lrf/LeiauteDIPR.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/report/TReport.h"

#include <memory>
#include <optional>
#include <vector>

class TdmDIPR : public TdmBase {
public:
    explicit TdmDIPR(const LeiauteDIPR& leiaute);
    ~TdmDIPR() override;

    const LeiauteDIPR& leiaute() const { return m_leiaute; }
    // The record set of a record type (10 is the header).
    TClientDataSet& conjunto(int tipo);
    TClientDataSet& cabecalho() { return conjunto(10); }

    // Every document into its record set, stored values unchanged and
    // without checks; the detail sets then show the last header's rows.
    void carregarXMLs();
    void incluir();
    bool alterar();
    bool excluir();
    bool salvar();
    bool cancelar();
    bool registroSelecionado(TDataSet& DataSet);
    void incluirDetalhe(int tipoRegistro);
    bool alterarDetalhe(int tipoRegistro);
    bool excluirDetalhe(int tipoRegistro, bool pergunta);
    bool salvarDetalhe(int tipoRegistro, bool pergunta);
    bool cancelarDetalhe(int tipoRegistro, bool pergunta);
    // The layout from 2023 only: valorOriginalRepassado of the current
    // record-30 row being edited := original + interest + fine + restatement
    // - deductions, empty amounts counting as zero.
    void calculaDIPR30_ValorRepassado();
    // The detail sets to the current header's code (-99 without one).
    void filtrarDetalhes();

    // The name of entity `codigo` in TABEMPRESA; empty when none has it. A
    // code that is no whole number raises EConvertError.
    QString nomeEntidade(const QString& codigo);
    // The header list to the rows of entity `codigo` (a whole number).
    void filtrarEntidade(const QString& codigo);

    // "Listagem dos Registros da DIPR" of the headers in their current order
    // and filter; imprimir shows it (the preview on screen).
    TReport Relatorio;
    void imprimir();

private:
    struct Conjunto;
    const LeiauteDIPR& m_leiaute;
    std::vector<std::unique_ptr<Conjunto>> m_conjuntos;
    // The code the header had when its edit began (none for a new header).
    std::optional<int> m_codigoOriginal;

    Conjunto& conj(int tipo);
    void antesDePostarDetalhe(Conjunto& c);
    void gravaDocumento(int tipo);
    // Headers (whatever filter is set, posted values) holding the code.
    int cabecalhosComCodigo(const Variant& codigo);
    void levaDetalhes(const Variant& de, const Variant& para);
    void montaRelatorio();
};
