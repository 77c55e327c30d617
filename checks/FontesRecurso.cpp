#include "checks/TVerificacoesCadastro.h"

bool TVerificacoesCadastro::VALIDA_FONRO_FR(const QString&) const { return true; }
bool TVerificacoesCadastro::VALIDA_IDUSO_FR(const QString&) const { return true; }
bool TVerificacoesCadastro::VALIDA_GRUPO_FR(const QString&) const { return true; }
bool TVerificacoesCadastro::VALIDA_CODIGO_FR(const QString&) const { return true; }
