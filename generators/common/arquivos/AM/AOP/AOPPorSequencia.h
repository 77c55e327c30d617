#pragma once
// AOP of the years that name the orders by their sequence numbers
// (ORDPGSEQ), with three-character sources: the annulments of payment
// orders and the returned advances of the period (10), each with what it
// annulled per commitment and liquidation (11); "99;" without any.
class TModuloGerador;

namespace AOPPorSequencia {
void Gerar(TModuloGerador& dm);
}
