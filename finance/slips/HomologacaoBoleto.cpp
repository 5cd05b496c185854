#include "finance/slips/HomologacaoBoleto.h"

#include <cstdio>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

const std::array<const char*, kCamposChaveBoleto> kRotulosChaveBoleto = {
    "Número Documento",
    "Impressão Vencimento",
    "Complemento Cedente",
    "Valor Mínimo Boleto",
    "Não Imprimir/Enviar Boleto no Faturamento",
    "Taxa Adicional",
    "Mora Diária",
    "Local Pagamento",
    "Carteira",
    "Carteira Boleto",
    "Espécie Boleto",
    "Nome Cedente",
    "Imprime Endereço Cedente",
    "Endereço Cedente",
    "Imprime Sacador Avalista",
    "Uso Banco",
    "Imprime Dígito Verificador",
    "Seguir Regra Padrão para o Nosso Número",
    "Aceite",
    "Código Cedente Formatado",
    "Código Cedente",
    "Dígito Cedente",
    "Código Empresa Banco",
    "Identificação Empresa",
    "Sequencial Conta Corrente Default",
    "Conta Corrente Default",
    "Dígito Conta Corrente Default",
    "Tipo Conta",
    "Multa",
    "Tipo Identificador Boleto",
    "Cobrança Registrada",
    "Tipo Cobrança",
    "CIP",
    "Responsabilidade Boleto",
    "Dias Protesto",
    "Convênio Pagamento",
    "Imprime Linha Digitável no Recibo do Pagador",
    "Operação DAYCOVAL",
    "Código Cedente DAYCOVAL",
    "Dígito Cedente DAYCOVAL",
    "Nome Beneficiário",
    "Imprime Comprovante Entrega",
    "Observação",
    "Posto Agência",
    "Conta Correspondente",
    "Banco Correspondente",
    "Agencia Default",
    "Dígito Agência Default",
    "Agência Correspondente",
    "Dígito Agência Correspondente",
    "Conta Correspondente",
    "Dígito Conta Correspondente",
    "Desconto Abatimento Boleto",
    "Início Faixa",
    "Fim Faixa",
    "Prefixo/Código Convenio",
    "Quantidade para Aviso",
    "Exibir Aviso de Término da Faixa"};

THomologacaoBoleto HomologacaoBoleto;

namespace {

// The row's columns of positions 0 to 40 and 44, 45, 53 to 57.
constexpr const char* kColunasIniciais[] = {"NUMERO_DOCUMENTO_BOLETO",
                                            "IMPRESSAO_VENCIMENTO_FAT",
                                            "COMPLEMENTO_CEDENTE",
                                            "VALOR_MINIMO_BOLETO",
                                            "NAO_EMITE_BOLETO_FATURAMENTO",
                                            "TAXA_ADICIONAL",
                                            "PERCENTUAL_MORA_DIARIA",
                                            "LOCAL_PAGAMENTO",
                                            "CARTEIRA",
                                            "CARTEIRA_IMPRESSAO",
                                            "ESPECIE_BOLETO",
                                            "NOME_CEDENTE",
                                            "IMPRIME_ENDERECO_CEDENTE",
                                            "ENDERECO_CEDENTE",
                                            "IMPRIME_SACADOR_AVALISTA",
                                            "USO_BANCO_COBRANCA",
                                            "IMPRIME_DIGITO_VERIFICADOR",
                                            "NOSSO_NUMERO_REGRA_PADRAO",
                                            "ACEITE_COBRANCA",
                                            "CODIGO_CEDENTE_FORMATADO",
                                            "CODIGO_CEDENTE",
                                            "DIGITO_CEDENTE",
                                            "CODIGO_EMPRESA_BANCO",
                                            "IDENTIFICACAO_EMPRESA_COBRANCA",
                                            "SEQ_CONTA_CORRENTE_DEFAULT",
                                            "CONTA_CORRENTE_DEFAULT",
                                            "DIGITO_CONTA_CORRENTE_DEFAULT",
                                            "TIPO_CONTA",
                                            "MULTA",
                                            "TIPO_IDENTIFICADOR_BOLETO",
                                            "COBRANCA_REGISTRADA",
                                            "TIPO_COBRANCA_CARTEIRA",
                                            "CIP",
                                            "BOLETO_RESPONSABILIDADE",
                                            "DIAS_PROTESTO",
                                            "CODIGO_CONVENIO_PAGAMENTO",
                                            "LINHA_DIGITAVEL_RECIB_PAGADOR",
                                            "OPERACAO_DAYCOVAL",
                                            "CODIGO_CEDENTE_DAYCOVAL",
                                            "DIGITO_CEDENTE_DAYCOVAL",
                                            "NOME_BENEFICIARIO"};
constexpr const char* kColunasFinais[] = {"NOSSO_NUMERO_INI", "NOSSO_NUMERO_FIM", "PREFIXO_BOLETO",
                                          "QUANTIDADE_RESTA_MSG", "FLAG_MENSAGEM"};

std::string TextoDe(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

std::string Coluna(const data::TDataSet& linha, const char* nome) {
  const data::TField* f = linha.FindField(nome);
  return f == nullptr || f->IsNull() ? std::string() : f->DisplayText();
}

void InsereDivergenciaHomologacao(const std::string& campo, const std::string& antigo,
                                  const std::string& novo) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "INSERT INTO ZELTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE,"
      " ID_ESPECIE_COBRANCA, SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO)"
      " VALUES (:CONTA, :ESPECIE, :TITULO, :CAMPO, :ANTIGO, :NOVO)");
  q.ParamByName("CONTA")->SetAsFloat(HomologacaoBoleto.sequencial_conta_corrente);
  q.ParamByName("ESPECIE")->SetAsFloat(HomologacaoBoleto.Id_especie_cobranca);
  q.ParamByName("TITULO")->SetAsFloat(HomologacaoBoleto.Sequencial_titulo_receber);
  q.ParamByName("CAMPO")->SetAsString(campo);
  q.ParamByName("ANTIGO")->SetAsString(antigo);
  q.ParamByName("NOVO")->SetAsString(novo);
  q.ExecSQL();
}

void RegistraDivergencias(const std::vector<std::string>& antigos,
                          const std::vector<std::string>& novos) {
  if (antigos.size() == novos.size()) {
    for (size_t i = 0; i < novos.size() && i < kRotulosChaveBoleto.size(); ++i)
      if (antigos[i] != novos[i])
        InsereDivergenciaHomologacao(kRotulosChaveBoleto[i], antigos[i], novos[i]);
    return;
  }
  InsereDivergenciaHomologacao(kRotuloQuantidadeChave,
                               std::to_string(static_cast<long>(antigos.size()) - 1),
                               std::to_string(static_cast<long>(novos.size()) - 1));
  vcl::Application->MessageBox(
      "Houve Alteração na quantidade de registro que compõem a chave de homologação!",
      ".:: Erro ::.", vcl::MB_ICONERROR);
}

void ComparaChaveBoleto(const std::string& chave) {
  std::string armazenada = HomologacaoBoleto.Chave_boleto;
  if (!armazenada.empty()) armazenada = EmbaralhaTexto("D", armazenada, "");
  if (HomologacaoBoleto.Versao_chave_boleto == "1")
    RegistraDivergencias(SeparaCamposChave(armazenada), SeparaCamposChave(chave));
}

void GravaChaveBoleto(const std::string& embaralhada) {
  const rtl::TDateTime agora = DataServidor();
  const std::string usuario = UsuarioAtual();
  long versao = 1;
  try {
    versao = std::stol(HomologacaoBoleto.Versao_chave_boleto);
  } catch (const std::exception&) {
    versao = 1;
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_FIN.HOMOLOGACAO_BOLETO SET CHAVE_BOLETO = :CHAVE,"
      " HOMOLOGADO = NVL(:HOMOLOGADO, 0), DATA_CHAVE_BOLETO = :DATA,"
      " USUARIO_CHAVE_BOLETO = :USUARIO, VERSAO_CHAVE_BOLETO = :VERSAO"
      " WHERE ID_HOMOLOGACAO_BOLETO = :ID");
  q.ParamByName("CHAVE")->SetAsMemo(embaralhada);
  // A "0" row keeps its value; an empty one becomes 0.
  const std::string homologado = TextoDe(HomologacaoBoleto.Homologado);
  if (homologado.empty())
    q.ParamByName("HOMOLOGADO")->SetValue(rtl::Variant());
  else
    q.ParamByName("HOMOLOGADO")->SetAsString(homologado);
  q.ParamByName("DATA")->SetAsDateTime(agora);
  q.ParamByName("USUARIO")->SetAsString(usuario);
  q.ParamByName("VERSAO")->SetAsInteger(versao);
  q.ParamByName("ID")->SetAsFloat(HomologacaoBoleto.Id_homologacao_boleto);
  q.ExecSQL();
  data::TQuery h(&Database1());
  h.SetSQLText(
      "INSERT INTO ZELTA_FIN.HISTORICO_HOMOLOGACAO (ID_HISTORICO_HOMOLOGACAO,"
      " SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, TIPO, SEQUENCIAL_TITULO_RECEBER, USUARIO,"
      " DATA) VALUES (ZELTA_FIN.SQ_HISTORICO_HOMOLOGACAO.NEXTVAL, :CONTA, :ESPECIE, 'B', :TITULO,"
      " :USUARIO, :DATA)");
  h.ParamByName("CONTA")->SetAsFloat(HomologacaoBoleto.sequencial_conta_corrente);
  h.ParamByName("ESPECIE")->SetAsFloat(HomologacaoBoleto.Id_especie_cobranca);
  h.ParamByName("TITULO")->SetAsFloat(HomologacaoBoleto.Sequencial_titulo_receber);
  h.ParamByName("USUARIO")->SetAsString(usuario);
  h.ParamByName("DATA")->SetAsDateTime(agora);
  h.ExecSQL();
}

// Reads the pair's row into the record; false when there is none.
bool CarregaHomologacaoBoleto(const rtl::Variant& conta, const rtl::Variant& especie) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT ID_HOMOLOGACAO_BOLETO, HOMOLOGADO, CHAVE_BOLETO, DATA_CHAVE_BOLETO,"
      " USUARIO_CHAVE_BOLETO, VERSAO_CHAVE_BOLETO, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE"
      " FROM ZELTA_FIN.HOMOLOGACAO_BOLETO"
      " WHERE ID_ESPECIE_COBRANCA = :ESPECIE AND SEQUENCIAL_CONTA_CORRENTE = :CONTA");
  q.ParamByName("ESPECIE")->SetValue(especie);
  q.ParamByName("CONTA")->SetValue(conta);
  q.Open();
  if (q.Eof()) return false;
  HomologacaoBoleto.Id_homologacao_boleto = q.FieldByName("ID_HOMOLOGACAO_BOLETO")->AsFloat();
  HomologacaoBoleto.Homologado = q.FieldByName("HOMOLOGADO")->IsNull()
                                     ? rtl::Variant()
                                     : rtl::Variant(q.FieldByName("HOMOLOGADO")->AsString());
  HomologacaoBoleto.Chave_boleto = q.FieldByName("CHAVE_BOLETO")->AsString();
  HomologacaoBoleto.Data_chave_boleto = q.FieldByName("DATA_CHAVE_BOLETO")->AsString();
  HomologacaoBoleto.Usuario_chave_boleto = q.FieldByName("USUARIO_CHAVE_BOLETO")->AsString();
  HomologacaoBoleto.Versao_chave_boleto = q.FieldByName("VERSAO_CHAVE_BOLETO")->AsString();
  HomologacaoBoleto.Id_especie_cobranca = q.FieldByName("ID_ESPECIE_COBRANCA")->AsFloat();
  HomologacaoBoleto.sequencial_conta_corrente =
      q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
  return true;
}

void ExcluiDivergenciasHomologacao(const rtl::Variant& conta, const rtl::Variant& especie,
                                   const rtl::Variant& titulo) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "DELETE FROM ZELTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO"
      " WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA AND ID_ESPECIE_COBRANCA = :ESPECIE"
      " AND SEQUENCIAL_TITULO_RECEBER = :TITULO");
  q.ParamByName("CONTA")->SetValue(conta);
  q.ParamByName("ESPECIE")->SetValue(especie);
  q.ParamByName("TITULO")->SetValue(titulo);
  q.ExecSQL();
}

}  // namespace

std::vector<std::string> SeparaCamposChave(const std::string& texto) {
  std::string limpo;
  for (char c : texto)
    if (c != '\r' && c != '\n') limpo += c;
  std::vector<std::string> campos;
  if (limpo.empty()) return campos;
  size_t inicio = 0;
  for (;;) {
    size_t fim = limpo.find('|', inicio);
    campos.push_back(
        limpo.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  return campos;
}

std::string GeraChaveBoleto(const TFonteChaveBoleto& fonte) {
  const data::TDataSet& linha = *fonte.Linha;
  std::vector<std::string> valores;
  for (const char* c : kColunasIniciais) valores.push_back(Coluna(linha, c));
  valores.push_back(TextoDe(fonte.ImprimeComprovanteEntrega));
  valores.push_back(fonte.ObservacaoBoleto);
  valores.push_back(fonte.PostoAgencia);
  valores.push_back(Coluna(linha, "SEQ_CONTA_CORRESPONDENTE"));
  valores.push_back(Coluna(linha, "BANCO_CORRESPONDENTE"));
  valores.push_back(fonte.DadosAgenciaBoleto);  // positions 46 to 51, joined already
  valores.push_back(TextoDe(fonte.DescontoAbatimentoBoleto));
  for (const char* c : kColunasFinais) valores.push_back(Coluna(linha, c));
  std::string chave;
  for (size_t i = 0; i < valores.size(); ++i) {
    if (i) chave += '|';
    chave += valores[i];
  }
  return chave;
}

void LimpaHomologacaoBoleto() {
  HomologacaoBoleto = THomologacaoBoleto{};
}

void VerificaHomologacaoBoleto(const TFonteChaveBoleto& fonte) {
  struct TLimpa {
    ~TLimpa() { LimpaHomologacaoBoleto(); }
  } limpa;
  LimpaHomologacaoBoleto();
  if (fonte.Linha == nullptr || fonte.Linha->IsEmpty() || fonte.Linha->Eof()) return;
  const data::TDataSet& linha = *fonte.Linha;
  const rtl::Variant correspondente = linha.FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value();
  const rtl::Variant conta = correspondente.IsNull()
                                 ? linha.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value()
                                 : correspondente;
  const rtl::Variant especie = linha.FieldByName("ID_ESPECIE_COBRANCA")->Value();
  const rtl::Variant titulo = linha.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
  ExcluiDivergenciasHomologacao(conta, especie, titulo);
  if (!CarregaHomologacaoBoleto(conta, especie)) return;
  HomologacaoBoleto.Sequencial_titulo_receber = titulo.AsFloat();
  if (HomologacaoBoleto.Versao_chave_boleto.empty() || HomologacaoBoleto.Versao_chave_boleto == "0")
    HomologacaoBoleto.Versao_chave_boleto.assign(1, '1');
  std::string chave;
  if (HomologacaoBoleto.Versao_chave_boleto == "1") chave = GeraChaveBoleto(fonte);
  const std::string embaralhada = chave.empty() ? chave : EmbaralhaTexto("E", chave, "");
  const std::string homologado = TextoDe(HomologacaoBoleto.Homologado);
  if (homologado == "0" || homologado.empty()) {
    GravaChaveBoleto(embaralhada);
    vcl::Application->MessageBox("ATENÇÃO! Conta Corrente em Homologação!", ".:: Advertência ::.",
                                 vcl::MB_ICONWARNING);
  } else {
    ComparaChaveBoleto(chave);
  }
}

bool ExisteDivergenciaHomologacao() {
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT COUNT(*) QTDE FROM ZELTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO");
  q.Open();
  return q.FieldByName("QTDE")->AsInteger() > 0;
}

bool ExisteDivergenciaHomologacao(const rtl::Variant& conta, const rtl::Variant& especie,
                                  const rtl::Variant& titulo) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) QTDE FROM ZELTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO"
      " WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA AND ID_ESPECIE_COBRANCA = :ESPECIE"
      " AND SEQUENCIAL_TITULO_RECEBER = :TITULO");
  q.ParamByName("CONTA")->SetValue(conta);
  q.ParamByName("ESPECIE")->SetValue(especie);
  q.ParamByName("TITULO")->SetValue(titulo);
  q.Open();
  return q.FieldByName("QTDE")->AsInteger() > 0;
}
