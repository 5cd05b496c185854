#pragma once
// A load record filled as the freight-platform integration fills it for one invoice: recipient
// and sender with their addresses, the branch by its code, the carrier, the vehicle with two
// trailers, the driver by CPF (when the invoice names one), the products with empty lot arrays,
// the cargo and operation types, paid freight taken by the sender.
#include <memory>
#include <string>
#include <vector>

#include "freightplatform/TiposCargas.h"

namespace testefp {

using namespace multicte;
using namespace multicte::cargas;

inline std::unique_ptr<Endereco2> EnderecoExemplo(const std::string& logradouro,
                                                  const std::string& cidade, int ibge,
                                                  const std::string& ie) {
  auto e = std::make_unique<Endereco2>();
  e->Set_Bairro("Centro");
  e->Set_CEP("95900000");
  auto c = std::make_unique<Localidade2>();
  c->Set_Descricao(cidade);
  c->Set_IBGE(ibge);
  e->Set_Cidade(std::move(c));
  e->Set_InscricaoEstadual(ie);
  e->Set_Logradouro(logradouro);
  e->Set_Numero("1200");
  return e;
}

inline std::unique_ptr<Pessoa2> PessoaExemplo(const std::string& cnpj, const std::string& nome,
                                              const std::string& cidade, int ibge,
                                              const std::string& ie, bool remetente) {
  auto p = std::make_unique<Pessoa2>();
  if (remetente) p->Set_AtualizarEnderecoPessoa(true);
  p->Set_CPFCNPJ(cnpj);
  if (!remetente) p->Set_ClienteExterior(false);
  p->Set_CodigoAtividade(remetente ? 3 : 1);
  p->Set_Endereco(EnderecoExemplo("Rua Júlio de Castilhos", cidade, ibge, ie));
  if (remetente) p->Set_NomeFantasia("Frigorífico Vale do Taquari");
  p->Set_NumeroCartaoCIOT("");
  p->Set_RGIE(ie);
  p->Set_RazaoSocial(nome);
  p->Set_TipoPessoa(TipoPessoa::Juridica);
  return p;
}

inline std::unique_ptr<Veiculo4> VeiculoExemplo(const std::string& placa, bool tracao) {
  auto v = std::make_unique<Veiculo4>();
  v->Set_Ativo(true);
  v->Set_TipoVeiculo(tracao ? TipoVeiculo::Tracao : TipoVeiculo::Reboque);
  v->Set_TipoRodado(static_cast<TipoRodado>(tracao ? 3 : 0));
  v->Set_TipoCarroceria(static_cast<TipoCarroceria>(tracao ? 0 : 2));
  v->Set_TipoPropriedadeVeiculo(static_cast<TipoPropriedadeVeiculo>(1));
  v->Set_Placa(placa);
  v->Set_Renavam("01234567890");
  v->Set_RNTC("45990112");
  v->Set_CapacidadeKG(tracao ? 0 : 27000);
  v->Set_UF("RS");
  auto m = std::make_unique<ModeloVeicular2>();
  m->Set_CodigoIntegracao(tracao ? "CM6X2" : "SR3");
  m->Set_Descricao(tracao ? "Cavalo 6x2" : "Semirreboque 3 eixos");
  m->Set_TipoModeloVeicular(tracao ? TipoModeloVeicularCarga::Tracao
                                   : TipoModeloVeicularCarga::Reboque);
  v->Set_ModeloVeicular(std::move(m));
  return v;
}

inline std::unique_ptr<Produto3> ProdutoExemplo(int n) {
  auto p = std::make_unique<Produto3>();
  p->Set_Altura(TDecimal::DeTexto("0.25"));
  p->Set_CodigoGrupoProduto("10");
  p->Set_CodigoProduto(std::to_string(1000 + n));
  p->Set_DescricaoGrupoProduto("Bovinos congelados");
  p->Set_DescricaoProduto("Costela bovina congelada " + std::to_string(n));
  p->Set_Largura(TDecimal::DeTexto("0.40"));
  p->Set_MetroCubito(TDecimal::DeTexto("0.06"));
  p->Set_PesoLiquidoUnitario(TDecimal::DeTexto("18.5"));
  p->Set_PesoUnitario(TDecimal::DeTexto("19.2"));
  p->Set_ProdutoLotes(std::vector<std::unique_ptr<Lote2>>{});
  p->Set_Quantidade(TDecimal::DeInteiro(40 + n));
  p->Set_UnidadeMedida("CX");
  p->Set_ValorUnitario(TDecimal::DeTexto("412.37"));
  return p;
}

inline std::unique_ptr<CargaIntegracao2> CargaExemplo(int produtos, bool motorista,
                                                      bool ultimaNota) {
  auto c = std::make_unique<CargaIntegracao2>();
  c->Set_Destinatario(PessoaExemplo("11222333000181", "Conceição Carnes Ltda.", "Chapecó", 4204202,
                                    "2540012345", false));
  c->Set_Distancia(TDecimal::DeTexto("482.6"));
  c->Set_FecharCargaAutomaticamente(ultimaNota);
  auto filial = std::make_unique<Filial4>();
  filial->Set_CodigoIntegracao("FIL-LAJ");
  c->Set_Filial(std::move(filial));
  auto modelo = std::make_unique<ModeloVeicular2>();
  modelo->Set_CodigoIntegracao("CM6X2");
  c->Set_ModeloVeicular(std::move(modelo));
  if (motorista) {
    auto m = std::make_unique<Motorista6>();
    m->Set_CPF("52998224725");
    std::vector<std::unique_ptr<Motorista6>> motoristas;
    motoristas.push_back(std::move(m));
    c->Set_Motoristas(std::move(motoristas));
  }
  c->Set_NumeroCarga("31245");
  c->Set_NumeroPedidoEmbarcador("884120");
  c->Set_OrdemEntrega(1);
  c->Set_PesoBruto(TDecimal::DeTexto("1862.40"));
  c->Set_PesoLiquido(TDecimal::DeTexto("1776.00"));
  std::vector<std::unique_ptr<Produto3>> itens;
  for (int i = 1; i <= produtos; ++i) itens.push_back(ProdutoExemplo(i));
  c->Set_Produtos(std::move(itens));
  c->Set_Remetente(PessoaExemplo("45321098000117", "Frigorífico Vale do Taquari Ltda.", "Lajeado",
                                 4311403, "0960012346", true));
  auto tipoCarga = std::make_unique<TipoCargaEmbarcador2>();
  tipoCarga->Set_CodigoIntegracao("CONG");
  tipoCarga->Set_Descricao("Carne congelada");
  c->Set_TipoCargaEmbarcador(std::move(tipoCarga));
  auto operacao = std::make_unique<TipoOperacao2>();
  operacao->Set_CodigoIntegracao("VENDA");
  operacao->Set_Descricao("Venda de mercadoria");
  c->Set_TipoOperacao(std::move(operacao));
  c->Set_TipoPagamento(TipoPagamento::Pago);
  c->Set_TipoTomador(TipoTomador::Remetente);
  auto transportadora = std::make_unique<Empresa3>();
  transportadora->Set_CNPJ("87234156000115");
  transportadora->Set_Endereco(
      EnderecoExemplo("Avenida Benjamin Constant", "Lajeado", 4311403, "0960054324"));
  transportadora->Set_LiberacaoParaPagamentoAutomatico(false);
  transportadora->Set_NomeFantasia("Transportes Taquari");
  transportadora->Set_RNTRC("45990112");
  transportadora->Set_RazaoSocial("Transportes Taquari Ltda.");
  c->Set_TransportadoraEmitente(std::move(transportadora));
  auto veiculo = VeiculoExemplo("IWT4F21", true);
  std::vector<std::unique_ptr<Veiculo4>> reboques;
  reboques.push_back(VeiculoExemplo("IXA1B22", false));
  reboques.push_back(VeiculoExemplo("IXA1B23", false));
  veiculo->Set_Reboques(std::move(reboques));
  c->Set_Veiculo(std::move(veiculo));
  return c;
}

}  // namespace testefp
