#include "manifests/integrations/U_IntegracaoMonitoramento.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "freight/SiviraXml.h"
#include "platform/data/DBTables.h"
#include "platform/net/Http.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Forms.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSoapEnvelope = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kXsd = "http://www.w3.org/2001/XMLSchema";
constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

// The manifests the trip covers: the manifest itself unless it has transshipment children,
// and its children that carry part of the load.
constexpr const char* kRomaneiosCobertos =
    "(SELECT RC.SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO RC"
    " WHERE (RC.SEQUENCIAL_ROMANEIO = :ROMANEIO AND NVL(RC.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0)"
    " OR (RC.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO AND RC.TRANSBORDO_CARGA = 1))";

struct TConfiguracao {
  bool utiliza = false;
  std::string layout, url, usuario, senha, cancelamento;
};

TConfiguracao LeConfiguracaoMonitoramento(double empresa) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT UTILIZA_MONITORAMENTO_VIAGEM, LAYOUT_INTEGRACAO, WEB_SERVICE_URL,"
      " WEB_SERVICE_USUARIO, WEB_SERVICE_SENHA, CODIGO_CANCELAMENTO"
      " FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
  q.ParamByName("EMPRESA")->SetAsInteger(static_cast<std::int64_t>(empresa));
  q.Open();
  TConfiguracao c;
  if (q.IsEmpty()) return c;
  c.utiliza = q.FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->AsInteger() == 1;
  c.layout = q.FieldByName("LAYOUT_INTEGRACAO")->AsString();
  c.url = q.FieldByName("WEB_SERVICE_URL")->AsString();
  c.usuario = q.FieldByName("WEB_SERVICE_USUARIO")->AsString();
  c.senha = rtl::SecretFromStore(q.FieldByName("WEB_SERVICE_SENHA")->AsString());
  c.cancelamento = q.FieldByName("CODIGO_CANCELAMENTO")->AsString();
  return c;
}

// The message of the first missing setting, empty when all are set.
std::string FaltaConfiguracao(const TConfiguracao& c) {
  if (c.url.empty()) return "URL do webservice não está parametrizado!";
  if (c.usuario.empty()) return "O Usuário do webservice não está parametrizado!";
  if (c.senha.empty()) return "A Senha do webservice não está parametrizado!";
  return "";
}

// Sums of a stop and of the trip are sent with one decimal, as the service keeps them.
double UmaDecimal(double valor) {
  return rtl::RoundDecimal(valor, 1);
}

double Num(data::TDataSet& q, const char* campo) {
  return q.FieldByName(campo)->AsFloat();
}
std::string Txt(data::TDataSet& q, const char* campo) {
  return q.FieldByName(campo)->AsString();
}
sivira::TDataHora Data(data::TDataSet& q, const char* campo) {
  data::TField* f = q.FieldByName(campo);
  return {f->IsNull() ? rtl::TDateTime() : f->AsDateTime()};
}

void PreencheItens(sivira::NotaFiscal& nota, double sequencialNota, double pedido) {
  data::TQuery itens(&Database1());
  itens.SetSQLText(
      "SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO, I.SEQUENCIAL_PRODUTO, I.PESO_LIQUIDO,"
      " I.QUANTIDADE, I.VALOR_UNITARIO, U.DESCRICAO UNIDADE"
      " FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
      " JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " LEFT JOIN ZELTA_VEN.UNIDADE_MEDIDA U"
      "   ON U.CODIGO_UNIDADE_MEDIDA = NVL(I.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA)"
      " WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA ORDER BY I.ID_ITEM_SAIDA_PRODUTO");
  itens.ParamByName("NOTA")->SetAsFloat(sequencialNota);
  itens.Open();

  // Batches of the order's items of the same product; an item with several batches gives
  // several rows.
  data::TQuery lotes(&Database1());
  lotes.SetSQLText(
      "SELECT MIN(L.DATA_PRODUCAO) FABRICADO, MIN(L.DATA_VALIDADE) VALIDADE,"
      " SUM(NVL(IPL.PESO, 0)) PESO_LOTES, SUM(L.TARA_TOTAL) TARA1,"
      " SUM(NVL(IPL.QUANTIDADE, 0) * NVL(PR.PESO_EMBALAGEM_INDIVIDUAL, 0)"
      "     + NVL(IPL.PESO_EMBALAGEM, 0) + NVL(PR.PESO_EMBALAGEM_COLETIVA, 0)) TARA2,"
      " SUM(CASE WHEN IP.MODO_EMBARQUE = 'B' THEN NVL(IP.QUANTIDADE_PESO_BRUTO, 0)"
      "     ELSE NVL(IP.QUANTIDADE_PESO, 0)"
      "       + CASE WHEN NVL(PR.TIPO_CLASSIFICACAO, ' ') = 'CCO' THEN 0"
      "         ELSE (NVL(PR.PESO_EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0)"
      "               + NVL(PR.PESO_EMBALAGEM_COLETIVA, 0) + NVL(PR.TARA_PRODUCAO, 0))"
      "              * NVL(IP.QUANTIDADE_FATURAR, 0) END END) BRUTO_EMBARCADO"
      " FROM ZELTA_VEN.ITEM_PEDIDO IP"
      " JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"
      " LEFT JOIN ZELTA_VEN.ITEM_PEDIDO_LOTE IPL"
      "   ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO"
      " LEFT JOIN ZELTA_PCP.LOTE_ENTRADA L ON L.ID_LOTE = IPL.ID_LOTE"
      " WHERE IP.SEQUENCIAL_PEDIDO = :PEDIDO AND IP.SEQUENCIAL_PRODUTO = :PRODUTO");

  rtl::TDateTime agora = DataServidor();
  int sequencia = 0;
  for (; !itens.Eof(); itens.Next()) {
    sivira::Item item;
    item.Sequencia = static_cast<std::uint8_t>(++sequencia);
    item.Codigo = Txt(itens, "CODIGO_PRODUTO");
    item.Descricao = Txt(itens, "DESCRICAO");
    item.Unidade = Txt(itens, "UNIDADE");
    item.Quantidade = Num(itens, "QUANTIDADE");
    item.ValorUnitario = Num(itens, "VALOR_UNITARIO");
    item.PesoUnitario = item.PesoTotalLiquido = Num(itens, "PESO_LIQUIDO");
    item.Lote = " ";

    lotes.Close();
    lotes.ParamByName("PEDIDO")->SetAsFloat(pedido);
    lotes.ParamByName("PRODUTO")->SetValue(itens.FieldByName("SEQUENCIAL_PRODUTO")->Value());
    lotes.Open();
    // Dates the lots do not give go as nil.
    if (!lotes.FieldByName("FABRICADO")->IsNull()) item.FabricadoEm = Data(lotes, "FABRICADO");
    if (!lotes.FieldByName("VALIDADE")->IsNull()) {
      item.ValidoAte = Data(lotes, "VALIDADE");
      item.DiasValidade = static_cast<int>(std::trunc(item.ValidoAte.Valor().Valor - agora));
    }
    double pesoLotes = Num(lotes, "PESO_LOTES");
    if (pesoLotes == 0)
      item.PesoTotalBruto = Num(lotes, "BRUTO_EMBARCADO");
    else
      item.PesoTotalBruto =
          (lotes.FieldByName("TARA1")->IsNull() ? Num(lotes, "TARA2") : Num(lotes, "TARA1")) +
          pesoLotes;
    nota.Itens.push_back(std::move(item));
  }
}

// What the trip of a manifest cannot be built without, as the clerk must mend it: the trip's
// row needs the manifest, its company with a postal code the postal-code table places in a
// city, the manifest's sales region and the company's monitoring parameters.
std::vector<std::string> FaltasViagem(double romaneio, double empresa) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT R.SEQUENCIAL_REGIAO_VENDA, R.CODIGO_EMPRESA,"
      " (SELECT COUNT(*) FROM ZELTA_VEN.REGIAO_VENDA RV"
      "   WHERE RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA) REGIOES,"
      " (SELECT MAX(E.CEP) FROM ZELTA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = R.CODIGO_EMPRESA) CEP,"
      " (SELECT COUNT(*) FROM ZELTA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = R.CODIGO_EMPRESA)"
      "   EMPRESAS,"
      " (SELECT COUNT(*) FROM ZELTA_FIS.EMPRESA E, ZELTA.CEP CE"
      "   WHERE E.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND CE.CEP = E.CEP) CEPS,"
      " (SELECT COUNT(*) FROM ZELTA_FIS.EMPRESA E, ZELTA.CEP CE, ZELTA.CIDADE CI"
      "   WHERE E.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND CE.CEP = E.CEP"
      "     AND CI.ID_CIDADE = CE.ID_CIDADE) CIDADES,"
      " (SELECT COUNT(*) FROM ZELTA_VEN.PARAMETROS PR WHERE PR.CODIGO_EMPRESA = :EMPRESA)"
      "   PARAMETROS"
      " FROM ZELTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO");
  q.ParamByName("EMPRESA")->SetAsFloat(empresa);
  q.ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  q.Open();
  if (q.IsEmpty()) return {"o próprio romaneio (não cadastrado)"};
  std::vector<std::string> faltas;
  data::TField* regiao = q.FieldByName("SEQUENCIAL_REGIAO_VENDA");
  if (regiao->IsNull())
    faltas.push_back("a região de venda do romaneio");
  else if (q.FieldByName("REGIOES")->AsInteger() == 0)
    faltas.push_back("a região de venda " + regiao->AsString() + " do romaneio no cadastro");
  const std::string empresaRomaneio = Txt(q, "CODIGO_EMPRESA");
  const std::string cep = rtl::Trim(Txt(q, "CEP"));
  if (q.FieldByName("EMPRESAS")->AsInteger() == 0)
    faltas.push_back("o cadastro da empresa " + empresaRomaneio);
  else if (cep.empty())
    faltas.push_back("o CEP da empresa " + empresaRomaneio);
  else if (q.FieldByName("CEPS")->AsInteger() == 0)
    faltas.push_back("o CEP " + cep + " da empresa " + empresaRomaneio + " no cadastro de CEPs");
  else if (q.FieldByName("CIDADES")->AsInteger() == 0)
    faltas.push_back("a cidade do CEP " + cep + " da empresa " + empresaRomaneio);
  if (q.FieldByName("PARAMETROS")->AsInteger() == 0)
    faltas.push_back("os parâmetros comerciais da empresa " +
                     std::to_string(static_cast<std::int64_t>(empresa)));
  return faltas;
}

// A trip without what the service identifies it by would be accepted empty: refused before
// anything is sent or stored.
[[noreturn]] void RecusaViagem(double romaneio, const std::vector<std::string>& faltas) {
  std::string lista;
  for (const std::string& f : faltas) lista += (lista.empty() ? "" : "; ") + f;
  throw rtl::Exception("Não é possível montar a viagem do romaneio " +
                       std::to_string(static_cast<std::int64_t>(romaneio)) + ". Falta: " + lista +
                       ".");
}

}  // namespace

const char* NomeServico(TServico servico) {
  return servico == TServico::ImportarViagem ? "ImportarViagem" : "CancelarViagem";
}

sivira::Viagem MontaViagemRomaneio(double romaneio, double empresa) {
  sivira::Viagem v;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT R.SEQUENCIAL_ROMANEIO, R.SEQUENCIAL_TRANSPORTADORA, E.CNPJ, CI.CODIGO_IBGE,"
      " R.SEQUENCIAL_REGIAO_VENDA, RV.DESCRICAO REGIAO, PR.TEMPERATURA_MINIMA,"
      " PR.TEMPERATURA_MAXIMA, F.NOME MOTORISTA, R.PLACA_VEICULO, EF.FONE,"
      " PR.TIPO_MONITORAMENTO, PE.PESO_BRUTO"
      " FROM ZELTA_VEN.ROMANEIO R"
      " JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
      " JOIN ZELTA.CEP CE ON CE.CEP = E.CEP"
      " JOIN ZELTA.CIDADE CI ON CI.ID_CIDADE = CE.ID_CIDADE"
      " JOIN ZELTA_VEN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA"
      " JOIN ZELTA_VEN.PARAMETROS PR ON PR.CODIGO_EMPRESA = :EMPRESA"
      " LEFT JOIN ZELTA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA"
      " LEFT JOIN ZELTA_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = F.ID_ENTIDADE"
      " LEFT JOIN ZELTA_PEC.PESAGEM PE ON PE.ID_PESAGEM = R.ID_PESAGEM"
      " WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO");
  q.ParamByName("EMPRESA")->SetAsFloat(empresa);
  q.ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  q.Open();
  if (q.IsEmpty()) {
    std::vector<std::string> faltas = FaltasViagem(romaneio, empresa);
    if (faltas.empty()) faltas.push_back("os dados da viagem");
    RecusaViagem(romaneio, faltas);
  }

  v.Identificador = Txt(q, "SEQUENCIAL_ROMANEIO");
  v.IdTransportadora = static_cast<int>(q.FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsInteger());
  v.CNPJUnidade = Txt(q, "CNPJ");
  v.CodigoOrigem = Txt(q, "CODIGO_IBGE");
  v.Origem = v.Produto = v.Observacoes = " ";
  v.CodigoDestino = Txt(q, "SEQUENCIAL_REGIAO_VENDA");
  v.Destino = Txt(q, "REGIAO");
  v.TemperaturaMinima = static_cast<int>(q.FieldByName("TEMPERATURA_MINIMA")->AsInteger());
  v.TemperaturaMaxima = static_cast<int>(q.FieldByName("TEMPERATURA_MAXIMA")->AsInteger());
  v.Motorista = Txt(q, "MOTORISTA");
  v.Placa = Txt(q, "PLACA_VEICULO");
  v.FoneMotorista = Txt(q, "FONE");
  v.Tipo = Txt(q, "TIPO_MONITORAMENTO");
  v.Peso = Num(q, "PESO_BRUTO");

  // Every stop is expected from the latest delivery (or exit) date of the whole load.
  data::TQuery estimativa(&Database1());
  estimativa.SetSQLText(
      std::string(
          "SELECT MAX(NVL(P.DATA_ENTREGA, N.DATA_SAIDA)) ESTIMATIVA FROM ZELTA_MAT.NOTA_SAIDA N"
          " JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
          " WHERE N.SITUACAO = 'I' AND P.SEQUENCIAL_ROMANEIO IN ") +
      kRomaneiosCobertos);
  estimativa.ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  estimativa.Open();
  sivira::TDataHora estimativaParada = Data(estimativa, "ESTIMATIVA");

  // One stop per delivery place, or per client for orders without one.
  data::TQuery paradas(&Database1());
  paradas.SetSQLText(
      std::string(
          "SELECT MAX(P.ORDEM_CARREGAMENTO) SEQUENCIA,"
          " MAX(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CGC ELSE L.CODIGO_LOCAL END) "
          "CODIGO,"
          " MAX(C.RAZAO_SOCIAL) REFERENCIA,"
          " MAX(NVL(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LATITUDE ELSE L.LATITUDE "
          "END,"
          "   0)) LATITUDE,"
          " MAX(NVL(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LONGITUDE ELSE L.LONGITUDE"
          "   END, 0)) LONGITUDE,"
          " MAX(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.ENDERECO || ' ' || C.NUMERO"
          "   ELSE L.ENDERECO || ' ' || L.NUMERO END) ENDERECO,"
          " MAX(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE L.BAIRRO END) "
          "BAIRRO,"
          " MAX(CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CIDADE ELSE L.CIDADE END) "
          "CIDADE,"
          " MAX(P.CODIGO_CLIENTE) CODIGO_CLIENTE, MAX(NVL(P.SEQUENCIAL_LOCAL_ENTREGA, 0)) ID_LOCAL"
          " FROM ZELTA_MAT.NOTA_SAIDA N"
          " JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
          " JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
          " LEFT JOIN ZELTA_FIN.LOCAL_ENTREGA L"
          "   ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA"
          " WHERE N.SITUACAO = 'I' AND P.SEQUENCIAL_ROMANEIO IN ") +
      kRomaneiosCobertos +
      " GROUP BY NVL(TO_CHAR(P.SEQUENCIAL_LOCAL_ENTREGA), 'C' || TO_CHAR(P.CODIGO_CLIENTE))"
      " ORDER BY 1");
  paradas.ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  paradas.Open();

  data::TQuery notas(&Database1());
  notas.SetSQLText(
      std::string(
          "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_PEDIDO, N.NOTA_SAIDA, N.SERIE,"
          " N.OBSERVACOES_CORPO || ' ' || N.OBSERVACOES_ADICIONAIS OBSERVACOES, N.PESO_BRUTO,"
          " N.PESO_LIQUIDO, N.VALOR_TOTAL, P.ORDEM_CARREGAMENTO, C.RAZAO_SOCIAL,"
          " P.CODIGO_REPRESENTANTE, RP.NOME NOME_REPRESENTANTE, RP.FONE FONE_REPRESENTANTE,"
          " RP.EMAIL EMAIL_REPRESENTANTE, NVL(P.DATA_ENTREGA, N.DATA_SAIDA) ESTIMATIVA"
          " FROM ZELTA_MAT.NOTA_SAIDA N"
          " JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
          " JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
          " JOIN ZELTA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
          " WHERE N.SITUACAO = 'I' AND N.SEQUENCIAL_ROMANEIO IN ") +
      kRomaneiosCobertos +
      " AND ((:LOCAL <> 0 AND P.SEQUENCIAL_LOCAL_ENTREGA = :LOCAL)"
      "   OR (:LOCAL = 0 AND P.SEQUENCIAL_LOCAL_ENTREGA IS NULL AND P.CODIGO_CLIENTE = :CLIENTE))"
      " ORDER BY N.NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA");

  double valorViagem = 0;
  bool primeira = true;
  for (; !paradas.Eof(); paradas.Next()) {
    sivira::Entrega e;
    e.Sequencia = static_cast<std::int16_t>(paradas.FieldByName("SEQUENCIA")->AsInteger());
    e.Codigo = Txt(paradas, "CODIGO");
    e.Referencia = Txt(paradas, "REFERENCIA");
    e.Latitude = Num(paradas, "LATITUDE");
    e.Longitude = Num(paradas, "LONGITUDE");
    e.EstimativaInicio = e.EstimativaFim = estimativaParada;
    e.Endereco = Txt(paradas, "ENDERECO");
    e.Bairro = Txt(paradas, "BAIRRO");
    e.Cidade = Txt(paradas, "CIDADE");

    notas.Close();
    notas.ParamByName("ROMANEIO")->SetAsFloat(romaneio);
    notas.ParamByName("LOCAL")->SetValue(paradas.FieldByName("ID_LOCAL")->Value());
    notas.ParamByName("CLIENTE")->SetValue(paradas.FieldByName("CODIGO_CLIENTE")->Value());
    notas.Open();
    double peso = 0, valor = 0;
    rtl::TDateTime estimativaNotas;
    for (; !notas.Eof(); notas.Next())
      estimativaNotas = std::max(estimativaNotas, Data(notas, "ESTIMATIVA").Valor);
    for (notas.First(); !notas.Eof(); notas.Next()) {
      sivira::NotaFiscal n;
      n.DivisaoEmpresarial = 1;
      n.CodigoPromotor = n.CodigoSupervisor = n.CodigoGerente = " ";
      n.CodigoVendedor = Txt(notas, "CODIGO_REPRESENTANTE");
      n.EstimativaInicio = n.EstimativaFim = {estimativaNotas};
      n.Numero = Txt(notas, "NOTA_SAIDA");
      n.Observacoes = Txt(notas, "OBSERVACOES");
      n.Peso = Num(notas, "PESO_BRUTO");
      n.Referencia = Txt(notas, "RAZAO_SOCIAL");
      n.Sequencia = static_cast<std::int16_t>(notas.FieldByName("ORDEM_CARREGAMENTO")->AsInteger());
      n.Valor = Num(notas, "VALOR_TOTAL");
      n.EmailGerente = n.EmailPromotor = n.EmailSupervisor = n.FoneGerente = n.FonePromotor =
          n.FoneSupervisor = n.NomeGerente = n.NomePromotor = n.NomeSupervisor = " ";
      n.EmailVendedor = Txt(notas, "EMAIL_REPRESENTANTE");
      n.FoneVendedor = Txt(notas, "FONE_REPRESENTANTE");
      n.NomeVendedor = Txt(notas, "NOME_REPRESENTANTE");
      n.PesoLiquido = Num(notas, "PESO_LIQUIDO");
      n.TipoOperacao = "E";
      n.Serie = static_cast<int>(notas.FieldByName("SERIE")->AsInteger());
      PreencheItens(n, Num(notas, "SEQUENCIAL_NOTA_SAIDA"), Num(notas, "SEQUENCIAL_PEDIDO"));
      peso += n.Peso;
      valor += n.Valor;
      e.NotasFiscais.push_back(std::move(n));
    }
    valorViagem += valor;
    if (primeira || e.EstimativaInicio.Valor < v.EstimativaInicio.Valor)
      v.EstimativaInicio = e.EstimativaInicio;
    if (primeira || e.EstimativaFim.Valor > v.EstimativaFim.Valor)
      v.EstimativaFim = e.EstimativaFim;
    primeira = false;
    e.Valor = UmaDecimal(valor);
    e.Peso = UmaDecimal(peso);
    v.Entregas.push_back(std::move(e));
  }
  if (v.Entregas.empty()) RecusaViagem(romaneio, {"notas fiscais emitidas das cargas do romaneio"});
  v.Valor = UmaDecimal(valorViagem);
  return v;
}

std::string MontaEnvelopeViagem(TServico servico, const std::string& url, const std::string& login,
                                const sivira::Viagem* viagem, const sivira::Retorno2* retorno,
                                const std::string& arquivo) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version").set_value("1.0");
  decl.append_attribute("encoding").set_value("utf-8");
  pugi::xml_node env = doc.append_child("soap:Envelope");
  env.append_attribute("xmlns:soap").set_value(kSoapEnvelope);
  env.append_attribute("xmlns:xsd").set_value(kXsd);
  env.append_attribute("xmlns:xsi").set_value(kXsi);
  pugi::xml_node body = env.append_child("Body");
  std::string operacao = NomeServico(servico);
  if (retorno) {
    std::string nome = operacao + "Response";
    pugi::xml_node op = body.append_child(nome.c_str());
    op.append_attribute("xmlns").set_value(url.c_str());
    sivira::EscreveRegistro(op, nome, *retorno, sivira::TFormaXml::Copia, nome);
  } else {
    pugi::xml_node op = body.append_child(operacao.c_str());
    op.append_attribute("xmlns").set_value(url.c_str());
    op.append_child("Login").text().set(login.c_str());
    op.append_child("Senha");  // the password never goes into a copy
    if (viagem) sivira::EscreveRegistro(op, "Viagem", *viagem, sivira::TFormaXml::Copia);
  }
  std::ostringstream texto;
  doc.save(texto, "", pugi::format_raw, pugi::encoding_utf8);

  if (!arquivo.empty()) {
    fs::path p(arquivo);
    std::error_code ec;
    if (fs::is_directory(p, ec))
      SalvaTextoEmArquivo((p / "XMLEnvioViagem.xml").string(), texto.str());
    else if (p.has_parent_path() && fs::is_directory(p.parent_path(), ec))
      SalvaTextoEmArquivo(arquivo, texto.str());
  }
  return texto.str();
}

void EnviaViagemRavex(std::string& xmlEnvio, std::string& xmlRetorno, int& codigo,
                      std::string& mensagem, bool grava, double romaneio, double empresa) {
  mensagem.clear();
  xmlEnvio.clear();
  xmlRetorno.clear();
  codigo = -1;
  try {
    TConfiguracao c = LeConfiguracaoMonitoramento(empresa);
    if (!c.utiliza || c.layout != "R") return;
    mensagem = FaltaConfiguracao(c);
    if (!mensagem.empty()) return;

    auto servico = sivira::NewSiviraFullWebServiceProxy(false, c.url);
    sivira::Viagem viagem = MontaViagemRomaneio(romaneio, empresa);
    xmlEnvio = MontaEnvelopeViagem(TServico::ImportarViagem, c.url, c.usuario, &viagem, nullptr);
    sivira::Retorno2 r = servico->ImportarViagem(c.usuario, c.senha, viagem);
    xmlRetorno = MontaEnvelopeViagem(TServico::ImportarViagem, c.url, "", nullptr, &r);
    codigo = r.Id;
    mensagem = std::to_string(r.Id) + " - " + r.Mensagem.Valor();
    if (grava) GravaEnvioMonitoramento(xmlEnvio, xmlRetorno, codigo, romaneio);
  } catch (const net::ENetError& e) {
    // The transport's own text is not the clerk's.
    mensagem = "Falha no envio do XML. Erro: " + net::DescricaoFalha(e) + ".";
  } catch (const std::exception& e) {
    mensagem = std::string("Falha no envio do XML. Erro: ") + e.what();
  }
}

void CancelaViagemRavex(int idViagem, const std::string& identificador, const std::string& cnpj,
                        std::string& mensagem, bool grava, int& codigo, std::string& xmlRetorno,
                        double empresa) {
  mensagem.clear();
  xmlRetorno.clear();
  codigo = -1;
  try {
    TConfiguracao c = LeConfiguracaoMonitoramento(empresa);
    if (!c.utiliza || c.layout != "R") return;
    mensagem = FaltaConfiguracao(c);
    if (!mensagem.empty()) return;

    auto servico = sivira::NewSiviraFullWebServiceProxy(false, c.url);
    sivira::Retorno2 r =
        servico->CancelarViagem(c.usuario, c.senha, idViagem, identificador, cnpj, c.cancelamento);
    xmlRetorno = MontaEnvelopeViagem(TServico::CancelarViagem, c.url, "", nullptr, &r);
    codigo = r.Id;
    mensagem = std::to_string(r.Id) + " - " + r.Mensagem.Valor();
    if (grava) GravaCancelamentoMonitoramento(codigo, rtl::StrToFloat(identificador));
  } catch (const net::ENetError& e) {
    // The transport's own text is not the clerk's.
    mensagem = "Falha no envio do XML. Erro: " + net::DescricaoFalha(e) + ".";
  } catch (const std::exception& e) {
    mensagem = std::string("Falha no envio do XML. Erro: ") + e.what();
  }
}

void GeraXMLViagemRavex(std::string& xml, const std::string& arquivo, double romaneio,
                        double empresa) {
  TConfiguracao c = LeConfiguracaoMonitoramento(empresa);
  sivira::Viagem viagem = MontaViagemRomaneio(romaneio, empresa);
  xml = MontaEnvelopeViagem(TServico::ImportarViagem, c.url, c.usuario, &viagem, nullptr, arquivo);
}

void LeXMLMonitoramento(bool retorno, std::string& xml, double romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT XML_ENVIO_MONITORAMENTO, XML_RETORNO_MONITORAMENTO FROM ZELTA_VEN.ROMANEIO"
      " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
  q.ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  q.Open();
  xml = q.IsEmpty() ? std::string()
                    : Txt(q, retorno ? "XML_RETORNO_MONITORAMENTO" : "XML_ENVIO_MONITORAMENTO");
}

void GravaXMLMonitoramento(const std::string& xml, bool retorno, double romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("UPDATE ZELTA_VEN.ROMANEIO SET ") +
               (retorno ? "XML_RETORNO_MONITORAMENTO" : "XML_ENVIO_MONITORAMENTO") +
               " = :XML WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
  q.ParamByName("XML")->SetAsMemo(xml);
  q.ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  q.ExecSQL();
}

void GravaEnvioMonitoramento(const std::string& xmlEnvio, const std::string& xmlRetorno, int id,
                             double romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_VEN.ROMANEIO SET XML_ENVIO_MONITORAMENTO = :ENVIO,"
      " XML_RETORNO_MONITORAMENTO = :RETORNO, STATUS_MONITORAMENTO = :STATUS,"
      " DATA_ENVIO_MONITORAMENTO = :DATA, USUARIO_ENVIO_MONITORAMENTO = :USUARIO,"
      " PROTOCOLO_ENVIO_MONI = :PROTOCOLO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
  q.ParamByName("ENVIO")->SetAsMemo(xmlEnvio);
  q.ParamByName("RETORNO")->SetAsMemo(xmlRetorno);
  bool aceita = id >= 1;
  q.ParamByName("STATUS")->SetAsString(aceita ? "A" : "P");
  q.ParamByName("DATA")->SetValue(aceita ? rtl::Variant(DataServidor()) : rtl::Variant());
  q.ParamByName("USUARIO")->SetValue(aceita ? rtl::Variant(UsuarioAtual()) : rtl::Variant());
  q.ParamByName("PROTOCOLO")->SetValue(aceita ? rtl::Variant(id) : rtl::Variant());
  q.ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  q.ExecSQL();
}

void GravaCancelamentoMonitoramento(int id, double romaneio) {
  if (id < 1) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'C', DATA_CANCELAMENTO_MONI = :DATA,"
      " USUARIO_CANCELAMENTO_MONI = :USUARIO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
  q.ParamByName("DATA")->SetValue(rtl::Variant(DataServidor()));
  q.ParamByName("USUARIO")->SetAsString(UsuarioAtual());
  q.ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  q.ExecSQL();
}

void SalvaTextoEmArquivo(const std::string& arquivo, const std::string& texto) {
  std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
  if (!f) throw rtl::Exception("Não foi possível gravar o arquivo " + arquivo);
  f << texto << "\r\n";
  if (!f) throw rtl::Exception("Não foi possível gravar o arquivo " + arquivo);
}

void AdicionaLogMonitoramento(vcl::TCustomRichEdit* editor, const std::string& texto,
                              vcl::TColor cor) {
  editor->AddLine(texto, cor,
                  cor == vcl::clBlack ? vcl::TFontStyles{0} : vcl::TFontStyles{vcl::fsBold});
  if (editor->CanFocus()) editor->SetFocus();
  vcl::Application->ProcessMessages();
}
