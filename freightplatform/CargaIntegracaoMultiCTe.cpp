#include "freightplatform/CargaIntegracaoMultiCTe.h"

#include <cmath>
#include <functional>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"

namespace multicte {

using namespace cargas;

namespace {

const rtl::Variant& Valor(const data::TDataSet& ds, const char* campo) {
  return ds.FieldByName(campo)->Value();
}

std::string Texto(const data::TDataSet& ds, const char* campo) {
  return Valor(ds, campo).AsString();
}

std::int64_t Inteiro(const data::TDataSet& ds, const char* campo) {
  const rtl::Variant& v = Valor(ds, campo);
  if (v.IsNull()) return 0;
  try {
    return static_cast<std::int64_t>(std::llround(v.AsFloat()));
  } catch (const std::exception&) {
    throw rtl::Exception("O valor \"" + v.AsString() + "\" de " + campo + " não é um número.");
  }
}

// The column's exact decimal value (an empty one is 0).
std::unique_ptr<TDecimal> Decimal(const data::TDataSet& ds, const char* campo) {
  const rtl::Variant& v = Valor(ds, campo);
  if (v.IsNull()) return std::make_unique<TDecimal>();
  if (v.Type() == rtl::VarType::Integer)
    return std::make_unique<TDecimal>(TDecimal::DeInteiro(v.AsInteger()));
  return std::make_unique<TDecimal>(TDecimal::DeDouble(v.AsFloat()));
}

char Primeira(const std::string& s) {
  return s.empty() ? '\0' : s[0];
}

// The builder's failure: its prefix, the message on a line of its own, and ")".
template <class T>
std::unique_ptr<T> Gera(const char* prefixo, const std::function<std::unique_ptr<T>()>& gera) {
  try {
    return gera();
  } catch (const std::exception& e) {
    throw rtl::Exception(std::string(prefixo) + "\r\n" + e.what() + ")");
  }
}

std::unique_ptr<Endereco2> Endereco(const std::string& bairro, const std::string& cep,
                                    const std::string& cidade, std::int64_t ibge,
                                    const std::string& ie, const std::string& logradouro,
                                    const std::string& numero) {
  auto e = std::make_unique<Endereco2>();
  e->Set_Bairro(bairro);
  e->Set_CEP(cep);
  auto c = std::make_unique<Localidade2>();
  c->Set_Descricao(cidade);
  c->Set_IBGE(static_cast<int32_t>(ibge));
  e->Set_Cidade(std::move(c));
  e->Set_InscricaoEstadual(ie);
  e->Set_Logradouro(logradouro);
  e->Set_Numero(numero);
  return e;
}

// The address of the sender and the carrier, from their own queries' columns.
std::unique_ptr<Endereco2> EnderecoDe(const data::TDataSet& ds) {
  return Endereco(Texto(ds, "BAIRRO"), Texto(ds, "CEP"), Texto(ds, "CIDADE"),
                  Inteiro(ds, "CODIGO_MUNICIPIO_IBGE"), Texto(ds, "INSCRICAO_ESTADUAL"),
                  Texto(ds, "ENDERECO"), Texto(ds, "NUMERO"));
}

}  // namespace

std::unique_ptr<Pessoa2> GerarDestinatario(const data::TDataSet& notas) {
  return Gera<Pessoa2>("Erro na geração do Destinatário. (", [&] {
    auto p = std::make_unique<Pessoa2>();
    p->Set_Endereco(Endereco(
        Texto(notas, "BAIRRO_DEST"), Texto(notas, "CEP_DEST"), Texto(notas, "MUNICIPIO_DEST"),
        Inteiro(notas, "CODIGO_MUNICIPIO_DEST"), Texto(notas, "INSCRICAO_ESTADUAL_DEST"),
        Texto(notas, "LOGRADOURO_DEST"), Texto(notas, "NUMERO_DEST")));
    p->Set_CPFCNPJ(Texto(notas, "CNPJ_CPF_DEST"));
    p->Set_CodigoAtividade(static_cast<int32_t>(Inteiro(notas, "CODIGO_ATIVIDADE_DEST")));
    p->Set_NumeroCartaoCIOT(Texto(notas, "NUMERO_CARTAO_CIOT_DEST"));
    p->Set_RGIE(Texto(notas, "INSCRICAO_ESTADUAL_DEST"));
    p->Set_RazaoSocial(Texto(notas, "NOME_DEST"));
    // 'F' a person, 'J' a company, anything else a company abroad.
    switch (Primeira(Texto(notas, "TIPO_DEST"))) {
      case 'F':
        p->Set_TipoPessoa(TipoPessoa::Fisica);
        p->Set_ClienteExterior(false);
        break;
      case 'J':
        p->Set_TipoPessoa(TipoPessoa::Juridica);
        p->Set_ClienteExterior(false);
        break;
      default:
        p->Set_TipoPessoa(TipoPessoa::Juridica);
        p->Set_ClienteExterior(true);
    }
    return p;
  });
}

std::unique_ptr<Pessoa2> GerarRemetente(const data::TDataSet& remetente) {
  return Gera<Pessoa2>("Erro na geração do Remetente. (", [&] {
    auto p = std::make_unique<Pessoa2>();
    p->Set_Endereco(EnderecoDe(remetente));
    p->Set_AtualizarEnderecoPessoa(true);
    p->Set_CPFCNPJ(Texto(remetente, "CNPJ_CPF"));
    p->Set_CodigoAtividade(static_cast<int32_t>(Inteiro(remetente, "CODIGO_ATIVIDADE")));
    p->Set_NumeroCartaoCIOT(Texto(remetente, "NUMERO_CARTAO_CIOT"));
    p->Set_RGIE(Texto(remetente, "INSCRICAO_ESTADUAL"));
    p->Set_RazaoSocial(Texto(remetente, "RAZAO_SOCIAL"));
    p->Set_NomeFantasia(Texto(remetente, "NOME_FANTASIA"));
    p->Set_TipoPessoa(Primeira(Texto(remetente, "TIPO_PESSOA")) == 'J' ? TipoPessoa::Juridica
                                                                       : TipoPessoa::Fisica);
    return p;
  });
}

std::unique_ptr<Empresa3> GerarTransportadora(const data::TDataSet& transportadora) {
  return Gera<Empresa3>("Erro na geração do Transportadora. (", [&] {
    if (!transportadora.Active() || transportadora.IsEmpty())
      throw rtl::Exception("Transportadora não informada ou não localizada.");
    auto t = std::make_unique<Empresa3>();
    t->Set_Endereco(EnderecoDe(transportadora));
    t->Set_CNPJ(Texto(transportadora, "CNPJ_CPF"));
    t->Set_LiberacaoParaPagamentoAutomatico(Inteiro(transportadora, "LIBERACAO_PAGAMENTO") == 1);
    t->Set_NomeFantasia(Texto(transportadora, "NOME_FANTASIA"));
    t->Set_RNTRC(Texto(transportadora, "RNTRC"));
    t->Set_RazaoSocial(Texto(transportadora, "RAZAO_SOCIAL"));
    return t;
  });
}

std::unique_ptr<Veiculo4> GerarVeiculo(const data::TDataSet& veiculo, int tipoTransporte) {
  return Gera<Veiculo4>("Erro na geração do Veiculo. (", [&] {
    auto v = std::make_unique<Veiculo4>();
    v->Set_Ativo(true);
    v->Set_TipoVeiculo(static_cast<TipoVeiculo>(Inteiro(veiculo, "TIPO_VEICULO")));
    v->Set_TipoRodado(static_cast<TipoRodado>(Inteiro(veiculo, "TIPO_RODADO")));
    v->Set_TipoCarroceria(static_cast<TipoCarroceria>(Inteiro(veiculo, "TIPO_CARROCERIA")));
    v->Set_TipoPropriedadeVeiculo(static_cast<TipoPropriedadeVeiculo>(tipoTransporte));
    v->Set_Placa(Texto(veiculo, "PLACA_VEICULO"));
    v->Set_Renavam(Texto(veiculo, "RENAVAM"));
    v->Set_RNTC(Texto(veiculo, "RNTRC"));
    v->Set_CapacidadeKG(static_cast<int32_t>(Inteiro(veiculo, "CAPACIDADE_CARGA")));
    v->Set_UF(Texto(veiculo, "UF_PLACA"));
    auto m = std::make_unique<ModeloVeicular2>();
    m->Set_CodigoIntegracao(Texto(veiculo, "CODIGO_MODELO_VEICULAR"));
    m->Set_Descricao(Texto(veiculo, "DESCRICAO_MODELO_VEICULAR"));
    m->Set_TipoModeloVeicular(
        static_cast<TipoModeloVeicularCarga>(Inteiro(veiculo, "TIPO_MODELO_VEICULAR_CARGA")));
    v->Set_ModeloVeicular(std::move(m));
    return v;
  });
}

std::unique_ptr<CargaIntegracao2> MontaCargaIntegracao(const TFontesCarga& f, bool fecharCarga) {
  auto c = std::make_unique<CargaIntegracao2>();
  c->Set_Destinatario(GerarDestinatario(f.notas));
  auto filial = std::make_unique<Filial4>();
  filial->Set_CodigoIntegracao(Texto(f.dadosApi, "CODIGO_FILIAL_INTEG_MULTI_CTE"));
  c->Set_Filial(std::move(filial));
  if (!Texto(f.notas, "NOME_MOTORISTA").empty()) {
    auto m = std::make_unique<Motorista6>();
    m->Set_CPF(Texto(f.notas, "CPF_MOTORISTA"));
    std::vector<std::unique_ptr<Motorista6>> motoristas;
    motoristas.push_back(std::move(m));
    c->Set_Motoristas(std::move(motoristas));
  }
  c->Set_NumeroCarga(std::to_string(f.sequencialRomaneio));
  c->Set_NumeroPedidoEmbarcador(std::to_string(Inteiro(f.notas, "SEQUENCIAL_PEDIDO")));
  c->Set_PesoBruto(Decimal(f.notas, "PESO_BRUTO"));
  c->Set_PesoLiquido(Decimal(f.notas, "PESO_LIQUIDO"));
  c->Set_TipoPagamento(TipoPagamento::Pago);
  c->Set_TipoTomador(TipoTomador::Remetente);
  c->Set_Remetente(GerarRemetente(f.remetente));
  c->Set_OrdemEntrega(static_cast<int32_t>(Inteiro(f.notas, "ORDEM_ENTREGA")));
  c->Set_Distancia(Decimal(f.notas, "TOTAL_KM"));

  f.itens.Close();
  f.itens.ParamByName("id_nota_fiscal")->SetValue(Valor(f.notas, "ID_NOTA_FISCAL"));
  f.itens.Open();
  std::vector<std::unique_ptr<Produto3>> produtos;
  std::string codigoTipoCarga, descricaoTipoCarga;
  bool congelado = false;
  for (f.itens.First(); !f.itens.Eof(); f.itens.Next()) {
    auto p = std::make_unique<Produto3>();
    p->Set_CodigoProduto(Texto(f.itens, "CODIGO_PRODUTO"));
    p->Set_DescricaoProduto(Texto(f.itens, "DESCRICAO"));
    p->Set_CodigoGrupoProduto(Texto(f.itens, "CODIGO_GRUPO"));
    p->Set_DescricaoGrupoProduto(Texto(f.itens, "DESCRICAO_GRUPO"));
    p->Set_Altura(TDecimal::DeInteiro(0));
    p->Set_Largura(TDecimal::DeInteiro(0));
    p->Set_MetroCubito(TDecimal::DeInteiro(0));
    p->Set_PesoLiquidoUnitario(Decimal(f.itens, "PESO_LIQUIDO"));
    p->Set_PesoUnitario(Decimal(f.itens, "PESO_BRUTO"));
    p->Set_Quantidade(Decimal(f.itens, "QUANTIDADE"));
    p->Set_UnidadeMedida(Texto(f.itens, "UNIDADE_MEDIDA"));
    p->Set_ValorUnitario(Decimal(f.itens, "VALOR_UNITARIO"));
    p->Set_ProdutoLotes(std::vector<std::unique_ptr<Lote2>>{});
    produtos.push_back(std::move(p));
    // The cargo type is the last item's, but one frozen item makes the whole note frozen:
    // the carrier must bring a freezer whatever the order of the items.
    if (!congelado) {
      codigoTipoCarga = Texto(f.itens, "CODIGO_TIPO_CARGA");
      descricaoTipoCarga = Texto(f.itens, "DESCRICAO_TIPO_CARGA");
      congelado = Inteiro(f.itens, "CODIGO_TIPO_CARGA") == 2;
    }
  }
  c->Set_Produtos(std::move(produtos));

  auto operacao = std::make_unique<TipoOperacao2>();
  operacao->Set_CodigoIntegracao(Texto(f.romaneio, "TIPO_OPERACAO"));
  operacao->Set_Descricao(Texto(f.romaneio, "DESCRICAO_TIPO_OPERACAO"));
  c->Set_TipoOperacao(std::move(operacao));
  auto tipoCarga = std::make_unique<TipoCargaEmbarcador2>();
  tipoCarga->Set_CodigoIntegracao(codigoTipoCarga);
  tipoCarga->Set_Descricao(descricaoTipoCarga);
  c->Set_TipoCargaEmbarcador(std::move(tipoCarga));
  c->Set_TransportadoraEmitente(GerarTransportadora(f.transportadora));

  f.veiculo.Close();
  f.veiculo.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(f.sequencialRomaneio);
  f.veiculo.Open();
  const int tipoTransporte = static_cast<int>(Inteiro(f.romaneio, "TIPO_TRANSPORTE"));
  std::unique_ptr<Veiculo4> veiculo;
  std::vector<std::unique_ptr<Veiculo4>> reboques;
  for (f.veiculo.First(); !f.veiculo.Eof(); f.veiculo.Next()) {
    if (Inteiro(f.veiculo, "ORDEM") == 1) {
      veiculo = GerarVeiculo(f.veiculo, tipoTransporte);
      continue;
    }
    std::unique_ptr<Veiculo4> reboque = GerarVeiculo(f.veiculo, tipoTransporte);
    // With trailers the vehicle carries the model of the last one.
    if (veiculo && veiculo->ModeloVeicular() && reboque->ModeloVeicular()) {
      auto modelo = std::make_unique<ModeloVeicular2>();
      modelo->Set_CodigoIntegracao(reboque->ModeloVeicular()->CodigoIntegracao());
      modelo->Set_Descricao(reboque->ModeloVeicular()->Descricao());
      modelo->Set_TipoModeloVeicular(reboque->ModeloVeicular()->TipoModeloVeicular());
      veiculo->Set_ModeloVeicular(std::move(modelo));
    }
    reboques.push_back(std::move(reboque));
  }
  if (veiculo) {
    auto modelo = std::make_unique<ModeloVeicular2>();
    if (veiculo->ModeloVeicular())
      modelo->Set_CodigoIntegracao(veiculo->ModeloVeicular()->CodigoIntegracao());
    veiculo->Set_Reboques(std::move(reboques));
    c->Set_Veiculo(std::move(veiculo));
    c->Set_ModeloVeicular(std::move(modelo));
  }
  c->Set_FecharCargaAutomaticamente(fecharCarga);
  return c;
}

}  // namespace multicte
