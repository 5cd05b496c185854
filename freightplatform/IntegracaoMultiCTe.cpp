#include "freightplatform/IntegracaoMultiCTe.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "freightplatform/CargaIntegracaoMultiCTe.h"
#include "freightplatform/ConsultasMultiCTe.h"
#include "freightplatform/WSCargas.h"
#include "freightplatform/WSNFe.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"

namespace multicte {

namespace {

constexpr TCorLinha kPreto = TCorLinha::Preto;
constexpr TCorLinha kVerde = TCorLinha::Verde;
constexpr TCorLinha kVermelho = TCorLinha::Vermelho;

std::string Texto(const data::TDataSet& ds, const char* campo) {
  return ds.FieldByName(campo)->Value().AsString();
}

std::int64_t Inteiro(const data::TDataSet& ds, const char* campo) {
  const rtl::Variant& v = ds.FieldByName(campo)->Value();
  return v.IsNull() ? 0 : v.AsInteger();
}

// The API row keeps its token scrambled, as every secret of the host's registers.
std::string TokenApi(const data::TDataSet& api) {
  return rtl::SecretFromStore(rtl::Trim(Texto(api, "TOKEN")));
}

bool Aceito2xx(int codigo) {
  return codigo >= 200 && codigo <= 299;
}

std::string Falha(int codigo, const std::string& mensagem) {
  return "Código Retorno: " + std::to_string(codigo) + " Mensagem: " + mensagem;
}

std::string MensagemLog(int codigo, const std::string& mensagem) {
  return std::to_string(codigo) + " - " + mensagem;
}

// A concluded exchange without the platform's words says so.
std::string MensagemSucesso(int codigo, const std::string& mensagem) {
  return std::to_string(codigo) + " - " +
         (mensagem.empty() ? std::string("Integração realizada com sucesso!") : mensagem);
}

constexpr const char* kSemResultado = " (a resposta da plataforma não trouxe o resultado)";

// ---- encodings

std::string Maiusculas(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The encoding an XML declaration names; empty when none.
std::string CodificacaoDeclarada(const std::string& xml) {
  size_t inicio = 0;
  if (xml.rfind("\xEF\xBB\xBF", 0) == 0) inicio = 3;
  if (xml.compare(inicio, 5, "<?xml") != 0) return "";
  const size_t fim = xml.find("?>", inicio);
  if (fim == std::string::npos) return "";
  const std::string declaracao = xml.substr(inicio, fim - inicio);
  const size_t p = declaracao.find("encoding");
  if (p == std::string::npos) return "";
  size_t q = declaracao.find_first_of("\"'", p);
  if (q == std::string::npos) return "";
  const char aspa = declaracao[q];
  const size_t r = declaracao.find(aspa, q + 1);
  if (r == std::string::npos) return "";
  return Maiusculas(declaracao.substr(q + 1, r - q - 1));
}

// Whether the bytes are well-formed UTF-8; `multibyte` tells whether any character took more
// than one byte.
bool Utf8Valido(const std::string& s, bool& multibyte) {
  multibyte = false;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    if (c < 0x80)
      n = 0;
    else if (c >= 0xC2 && c <= 0xDF)
      n = 1;
    else if ((c & 0xF0) == 0xE0)
      n = 2;
    else if (c >= 0xF0 && c <= 0xF4)
      n = 3;
    else
      return false;
    if (n > 0 && i + n >= s.size()) return false;
    for (size_t k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    if (n > 0) multibyte = true;
    i += n + 1;
  }
  return true;
}

}  // namespace

std::string TextoParaStreamBody(const std::string& xml) {
  std::string codificacao = CodificacaoDeclarada(xml);
  std::string bytes = xml.rfind("\xEF\xBB\xBF", 0) == 0 ? xml.substr(3) : xml;
  bool multibyte = false;
  const bool utf8 = Utf8Valido(bytes, multibyte);
  std::u16string texto;
  if (codificacao.empty() || codificacao == "UTF-8" || codificacao == "UTF8") {
    if (!utf8)
      throw rtl::Exception(
          "O XML da NFe não está na codificação UTF-8 que declara; o arquivo não foi enviado.");
    texto = rtl::Utf8ToUtf16(bytes);
  } else if (codificacao == "ISO-8859-1" || codificacao == "ISO8859-1" || codificacao == "LATIN1" ||
             codificacao == "WINDOWS-1252" || codificacao == "CP1252") {
    // Kept as text, the database may already hold the characters in UTF-8: a Latin text with
    // accents is never well-formed UTF-8, so bytes that are were converted on the way in.
    if (utf8 && multibyte) {
      texto = rtl::Utf8ToUtf16(bytes);
    } else if (codificacao == "WINDOWS-1252" || codificacao == "CP1252") {
      texto = rtl::Utf8ToUtf16(rtl::Cp1252ToUtf8(bytes));
    } else {
      for (unsigned char c : bytes) texto.push_back(static_cast<char16_t>(c));
    }
  } else {
    throw rtl::Exception("O XML da NFe declara a codificação " + codificacao +
                         ", que não é suportada; o arquivo não foi enviado.");
  }
  std::string corpo;
  corpo.reserve(texto.size() * 2);
  for (char16_t u : texto) {
    corpo.push_back(static_cast<char>(u & 0xFF));
    corpo.push_back(static_cast<char>((u >> 8) & 0xFF));
  }
  return corpo;
}

void GravaLogErroMultiCTE(data::TDatabase& sessao, std::int64_t protocolo,
                          const std::string& texto, bool complementar) {
  data::TQuery q(&sessao);
  q.SetSQLText(std::string("UPDATE ") +
               (complementar ? "ZELTA_VEN.MULTICTE_COMPLEMENTAR" : "ZELTA_VEN.ITEM_MULTICTE") +
               " SET CTE_LOG_ERROS = :CTE_LOG_ERROS"
               " WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO");
  q.ParamByName("CTE_LOG_ERROS")
      ->SetValue(texto.empty() ? rtl::Variant() : rtl::Variant(rtl::Copy(texto, 1, 4000)));
  q.ParamByName("PROTOCOLO_INTEGRACAO")->SetAsInteger(protocolo);
  q.ExecSQL();
}

rtl::Variant InicioImpostoEntradaAutomatico(data::TDatabase& sessao) {
  return LeConfiguracao(sessao, "INICIO_IMPOSTO_ENTRADA_AUTO");
}

bool ImpostoEntradaAutomatico(data::TDatabase& sessao) {
  return !InicioImpostoEntradaAutomatico(sessao).IsNull();
}

// ------------------------------------------------------------------ the session's load

TIntegracaoMultiCTe::TIntegracaoMultiCTe(data::TDatabase& sessao,
                                         std::function<data::TDatabase&()> log)
    : sessao_(sessao), log_(std::move(log)) {
  struct {
    data::TQuery* q;
    const char* nome;
    const char* sql;
  } const consultas[] = {
      {&Q_Romaneio, "Q_Romaneio", kSqlRomaneio},
      {&Q_NotasFiscais, "Q_NotasFiscais", kSqlNotasFiscais},
      {&Q_DadosAPI, "Q_DadosAPI", kSqlDadosAPI},
      {&Q_Remetente, "Q_Remetente", kSqlRemetente},
      {&Q_Transportadora, "Q_Transportadora", kSqlTransportadora},
      {&Q_Veiculo, "Q_Veiculo", kSqlVeiculo},
      {&Q_ItensNotaFiscal, "Q_ItensNotaFiscal", kSqlItensNotaFiscal},
      {&Q_ItemMultiCTe, "Q_ItemMultiCTe", kSqlItemMultiCTe},
      {&Q_RomaneioMultiCTe, "Q_RomaneioMultiCTe", kSqlRomaneioMultiCTe},
      {&Q_ParametroMultiCte, "Q_ParametroMultiCte", kSqlParametroMultiCte},
      {&Q_ParametrosEDoc, "Q_ParametrosEDoc", kSqlParametrosEDoc},
  };
  for (const auto& c : consultas) {
    c.q->SetName(c.nome);
    c.q->SetDatabase(&sessao_);
    c.q->SetSQLText(c.sql);
  }
  UPD_NotasFiscais.SetModifySQL(rtl::TStringList{"/* os quadros de seleção não são gravados */"});
  Q_NotasFiscais.SetCachedUpdates(true);
  Q_NotasFiscais.SetUpdateObject(&UPD_NotasFiscais);
}

TIntegracaoMultiCTe::~TIntegracaoMultiCTe() {
  if (!pasta_.empty()) {
    std::error_code erro;
    std::filesystem::remove_all(pasta_, erro);
  }
}

std::string TIntegracaoMultiCTe::Romaneio() const {
  return std::to_string(SequencialRomaneio);
}

void TIntegracaoMultiCTe::AbreNotasFiscais() {
  Q_NotasFiscais.Close();
  Q_NotasFiscais.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(SequencialRomaneio);
  Q_NotasFiscais.Open();
}

bool TIntegracaoMultiCTe::AbreConsultas() {
  Q_Romaneio.Close();
  Q_Romaneio.ParamByName("sequencial_romaneio")->SetAsInteger(SequencialRomaneio);
  Q_Romaneio.Open();
  AbreNotasFiscais();
  if (Q_Romaneio.IsEmpty()) return false;
  Q_DadosAPI.Close();
  Q_DadosAPI.ParamByName("CODIGO_EMPRESA")
      ->SetValue(Q_Romaneio.FieldByName("CODIGO_EMPRESA")->Value());
  Q_DadosAPI.Open();
  Q_Remetente.Close();
  Q_Remetente.ParamByName("CODIGO_EMPRESA")
      ->SetValue(Q_Romaneio.FieldByName("CODIGO_EMPRESA")->Value());
  Q_Remetente.Open();
  Q_Transportadora.Close();
  Q_Transportadora.ParamByName("SEQUENCIAL_TRANSPORTADORA")
      ->SetValue(Q_Romaneio.FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value());
  Q_Transportadora.Open();
  return true;
}

bool TIntegracaoMultiCTe::Registrada() const {
  return Q_Romaneio.Active() && !Q_Romaneio.IsEmpty() &&
         !Texto(Q_Romaneio, "SITUACAO_CARGA_MULTICTE").empty();
}

std::int64_t TIntegracaoMultiCTe::ProtocoloCarga() const {
  if (!Q_Romaneio.Active() || Q_Romaneio.IsEmpty()) return 0;
  return Inteiro(Q_Romaneio, "PROTOCOLO_INTEGRACAO");
}

std::string TIntegracaoMultiCTe::SituacaoCancelamento() const {
  if (!Q_Romaneio.Active() || Q_Romaneio.IsEmpty()) return "";
  return Texto(Q_Romaneio, "SITUACAO_CANCELAMENTO");
}

int TIntegracaoMultiCTe::ContarSelecionados() {
  if (!Q_NotasFiscais.Active()) return 0;
  int n = 0;
  for (int i = 0; i < Q_NotasFiscais.RecordCount(); ++i) {
    data::TRowPeek linha(Q_NotasFiscais, i);
    if (Inteiro(Q_NotasFiscais, "SEL") == 1) ++n;
  }
  return n;
}

void TIntegracaoMultiCTe::AbreDadosAPI() {
  if (Q_DadosAPI.Active()) return;
  Q_DadosAPI.ParamByName("CODIGO_EMPRESA")
      ->SetValue(Q_Romaneio.FieldByName("CODIGO_EMPRESA")->Value());
  Q_DadosAPI.Open();
}

std::shared_ptr<ICargas> TIntegracaoMultiCTe::ProxyCargas() {
  const TFabricaCargas fabrica = FabricaCargas();
  if (!fabrica)
    throw rtl::Exception("O serviço de cargas da plataforma de frete não está disponível.");
  return fabrica(false, UrlServico(0), NovoTransporte());
}

std::string TIntegracaoMultiCTe::UrlServico(int servico) {
  AbreDadosAPI();
  return URLServicoMultiCTe(servico, Texto(Q_DadosAPI, "URL"), Texto(Q_DadosAPI, "NOME"));
}

std::unique_ptr<THTTPRIO> TIntegracaoMultiCTe::NovoTransporte() {
  AbreDadosAPI();
  troca_ = {};
  return CriarTransporteMultiCTe(TokenApi(Q_DadosAPI), troca_);
}

void TIntegracaoMultiCTe::GravaLog(const std::string& operacao, const std::string& chave,
                                   bool pendente, const std::string& mensagem,
                                   const std::string& identificador) {
  TLogMultiCTe l;
  l.idApi = Q_DadosAPI.Active() && !Q_DadosAPI.IsEmpty()
                ? Inteiro(Q_DadosAPI, "ID_INTEGRACAO_API_MULTI_CTE")
                : 0;
  l.operacao = operacao;
  l.chave = chave;
  l.requisicao = troca_.requisicao;
  l.resposta = troca_.resposta;
  l.pendente = pendente;
  l.mensagem = mensagem;
  l.identificador = identificador;
  if (Q_DadosAPI.Active() && !Q_DadosAPI.IsEmpty() && !TokenApi(Q_DadosAPI).empty())
    l.segredos = {TokenApi(Q_DadosAPI)};
  try {
    GravarLogIntegracao(log_(), l, Linha);
  } catch (const std::exception& e) {
    // The log's own connection could not be had: the action goes on all the same.
    if (Linha) {
      Linha("", kPreto);
      Linha(std::string("Erro na Geração do Log. (\r\n") + e.what() + "\r\n)", kVermelho);
    }
  }
}

void TIntegracaoMultiCTe::GravaRomaneioMultiCTe(
    const std::vector<std::pair<std::string, rtl::Variant>>& colunas) {
  data::EmPasso(sessao_, [&] {
    // Two workstations writing the load's record wait for each other here.
    data::TQuery trava(&sessao_);
    trava.SetSQLText(
        "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO"
        " WHERE SEQUENCIAL_ROMANEIO = :R FOR UPDATE");
    trava.ParamByName("R")->SetAsInteger(SequencialRomaneio);
    trava.Open();
    trava.Close();
    Q_RomaneioMultiCTe.Close();
    Q_RomaneioMultiCTe.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(SequencialRomaneio);
    Q_RomaneioMultiCTe.Open();
    data::TQuery q(&sessao_);
    std::string sql;
    if (Q_RomaneioMultiCTe.IsEmpty()) {
      std::string nomes, valores;
      for (const auto& [coluna, valor] : colunas) {
        nomes += ", " + coluna;
        valores += ", :" + coluna;
      }
      sql = "INSERT INTO ZELTA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO" +
            nomes + ") VALUES (ZELTA_VEN.SQ_ROMANEIO_MULTICTE.NEXTVAL, :SEQUENCIAL_ROMANEIO" +
            valores + ")";
      q.SetSQLText(sql);
      q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(SequencialRomaneio);
    } else {
      std::string sets;
      for (const auto& [coluna, valor] : colunas)
        sets += (sets.empty() ? "" : ", ") + coluna + " = :" + coluna;
      sql = "UPDATE ZELTA_VEN.ROMANEIO_MULTICTE SET " + sets +
            " WHERE ID_ROMANEIO_MULTICTE = :ID_ROMANEIO_MULTICTE";
      q.SetSQLText(sql);
      q.ParamByName("ID_ROMANEIO_MULTICTE")
          ->SetValue(Q_RomaneioMultiCTe.FieldByName("ID_ROMANEIO_MULTICTE")->Value());
    }
    for (const auto& [coluna, valor] : colunas) q.ParamByName(coluna)->SetValue(valor);
    q.ExecSQL();
  });
  Q_RomaneioMultiCTe.Close();
  Q_RomaneioMultiCTe.Open();
}

void TIntegracaoMultiCTe::GravaItemMultiCTe(
    std::int64_t pedido, const std::vector<std::pair<std::string, rtl::Variant>>& colunas,
    bool inserir) {
  data::EmPasso(sessao_, [&] {
    data::TQuery trava(&sessao_);
    trava.SetSQLText(
        "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO"
        " WHERE SEQUENCIAL_ROMANEIO = :R FOR UPDATE");
    trava.ParamByName("R")->SetAsInteger(SequencialRomaneio);
    trava.Open();
    trava.Close();
    Q_ItemMultiCTe.Close();
    Q_ItemMultiCTe.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(SequencialRomaneio);
    Q_ItemMultiCTe.ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(pedido);
    Q_ItemMultiCTe.Open();
    data::TQuery q(&sessao_);
    if (Q_ItemMultiCTe.IsEmpty()) {
      if (!inserir) return;
      // A new row is not attached yet, unless the columns say otherwise.
      std::string nomes, valores;
      bool integrado = false;
      for (const auto& [coluna, valor] : colunas) {
        nomes += ", " + coluna;
        valores += ", :" + coluna;
        integrado = integrado || coluna == "INTEGRADO";
      }
      if (!integrado) {
        nomes += ", INTEGRADO";
        valores += ", 0";
      }
      q.SetSQLText(
          "INSERT INTO ZELTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO,"
          " SEQUENCIAL_PEDIDO" +
          nomes +
          ") VALUES (ZELTA_VEN.SQ_ITEM_MULTICTE.NEXTVAL, :SEQUENCIAL_ROMANEIO,"
          " :SEQUENCIAL_PEDIDO" +
          valores + ")");
      q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(SequencialRomaneio);
      q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(pedido);
    } else {
      std::string sets;
      for (const auto& [coluna, valor] : colunas)
        sets += (sets.empty() ? "" : ", ") + coluna + " = :" + coluna;
      q.SetSQLText("UPDATE ZELTA_VEN.ITEM_MULTICTE SET " + sets +
                   " WHERE ID_ITEM_MULTICTE = :ID_ITEM_MULTICTE");
      q.ParamByName("ID_ITEM_MULTICTE")
          ->SetValue(Q_ItemMultiCTe.FieldByName("ID_ITEM_MULTICTE")->Value());
    }
    for (const auto& [coluna, valor] : colunas) q.ParamByName(coluna)->SetValue(valor);
    q.ExecSQL();
  });
}

// ------------------------------------------------------------------ sending

void TIntegracaoMultiCTe::ValidarConfiguracaoAPI() {
  Linha("Iniciando Validação das configurações da API.", kPreto);
  AbreDadosAPI();
  if (Q_DadosAPI.IsEmpty() || Inteiro(Q_DadosAPI, "ID_INTEGRACAO_API_MULTI_CTE") <= 0)
    throw rtl::Exception(
        "Processo abortado! É necessário configurar a API de Integração Multi CTe.");
  if (rtl::StrToFloatDef(rtl::Trim(Texto(Q_DadosAPI, "CODIGO_FILIAL_INTEG_MULTI_CTE")), 0) <= 0)
    throw rtl::Exception(
        "Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe.");
  if (TokenApi(Q_DadosAPI).empty())
    throw rtl::Exception(
        "Processo abortado! É necessário configurar o Token de Integração Multi CTe na API " +
        Texto(Q_DadosAPI, "NOME") + ".");
  Linha("Validação das configurações da API concluído.", kVerde);
}

void TIntegracaoMultiCTe::ValidarSituacaoNotas() {
  Linha("Realizando validação da situação das NFe(s).", kPreto);
  for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
    const std::string s = Texto(Q_NotasFiscais, "SITUACAO");
    if (s == "P" || s == "V" || s == "I" || s == "D")
      throw rtl::Exception(
          "Existe(m) Nota(s) com a situação \"" + Texto(Q_NotasFiscais, "SITUACAO_NOTA") +
          "\". Para o envio do Multi CTe todas as notas deverão estar com a situação "
          "\"Autorizada\".");
  }
  Linha("Validação da situação das NFe(s) concluída.", kVerde);
}

void TIntegracaoMultiCTe::Envia(bool reenvio) {
  const std::string palavra = reenvio ? "reenvio" : "envio";
  try {
    ValidarConfiguracaoAPI();
    Linha("Iniciando o Envio da Carga.", kPreto);
    // The rows as they are now: another workstation may have sent some meanwhile.
    AbreNotasFiscais();
    ValidarSituacaoNotas();
    // The note that closes the load on the platform is the last one in "A" or "T" whose file
    // is not attached yet: a cancelled or denied note is never sent, and an attached one was
    // registered before (a resend of attached notes leaves the load as it was).
    int fechamento = -1;
    for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
      const std::string s = Texto(Q_NotasFiscais, "SITUACAO");
      if ((s == "A" || s == "T") && Inteiro(Q_NotasFiscais, "INTEGRADO") != 1)
        fechamento = Q_NotasFiscais.RecNo();
    }
    for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
      const std::string situacao = Texto(Q_NotasFiscais, "SITUACAO");
      if (situacao != "A" && situacao != "T") continue;
      if (Inteiro(Q_NotasFiscais, "INTEGRADO") == 1 && !reenvio) continue;
      const std::string numero = Texto(Q_NotasFiscais, "NUMERO_DOCUMENTO");
      const std::int64_t pedido = Inteiro(Q_NotasFiscais, "SEQUENCIAL_PEDIDO");
      auto proxy = ProxyCargas();
      Linha("Preparando o " + palavra + " da NFe: " + numero, kPreto);
      const bool fecha = Q_NotasFiscais.RecNo() == fechamento;
      const TFontesCarga fontes{Q_NotasFiscais,    Q_Romaneio,        Q_DadosAPI,
                                Q_Remetente,       Q_Transportadora,  Q_Veiculo,
                                Q_ItensNotaFiscal, SequencialRomaneio};
      std::unique_ptr<cargas::CargaIntegracao2> carga = MontaCargaIntegracao(fontes, fecha);
      auto r = proxy->AdicionarCarga(carga.get());
      const int codigo = r->CodigoMensagem();
      const std::string mensagem = r->Mensagem();
      const std::string chave = Texto(Q_NotasFiscais, "ID_NOTA_FISCAL");
      const std::string descricao =
          "Adicionar Cargar: Romaneio(" + Romaneio() + ") Nota Fiscal (" + numero + ")";
      // A 500 with the protocols is the platform's success; without them nothing was kept.
      if ((!Aceito2xx(codigo) && codigo != 500) || !r->Objeto()) {
        GravaLog("AdicionarCarga", chave, true, MensagemLog(codigo, mensagem), descricao + " )");
        throw rtl::Exception(
            Falha(codigo, mensagem) +
            (r->Objeto() || (!Aceito2xx(codigo) && codigo != 500) ? "" : kSemResultado));
      }
      Linha("NFe: " + numero + " adicionada a carga com sucesso!", kVerde);
      Linha("", kPreto);
      const std::int64_t protocoloPedido = r->Objeto()->protocoloIntegracaoPedido();
      const std::int64_t protocoloCarga = r->Objeto()->protocoloIntegracaoCarga();
      GravaLog("AdicionarCarga", chave, false, MensagemSucesso(codigo, mensagem),
               descricao + " Protocolo Integracao (" + std::to_string(protocoloPedido) + ")");
      GravaItemMultiCTe(pedido,
                        {{"INTEGRADO", rtl::Variant(0)},
                         {"PROTOCOLO_INTEGRACAO", rtl::Variant(protocoloPedido)},
                         {"PROTOCOLO_INTEGRACAO_CARGA", rtl::Variant(protocoloCarga)}},
                        true);
      if (fecha) GravaRomaneioMultiCTe({{"PROTOCOLO_INTEGRACAO", rtl::Variant(protocoloCarga)}});
    }
  } catch (const std::exception& e) {
    Linha("", kPreto);
    Linha("Erro no " + palavra + " da Carga. (\r\n" + e.what() + ")", kVermelho);
  }
  Q_RomaneioMultiCTe.Close();
  Q_RomaneioMultiCTe.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(SequencialRomaneio);
  Q_RomaneioMultiCTe.Open();
  AtualizaSituacaoSilenciosa(
      Q_RomaneioMultiCTe.IsEmpty() ? 0 : Inteiro(Q_RomaneioMultiCTe, "PROTOCOLO_INTEGRACAO"));
}

void TIntegracaoMultiCTe::AtualizarSituacaoCarga(std::int64_t protocolo) {
  auto proxy = ProxyCargas();
  cargas::Protocolos4 p;
  p.Set_protocoloIntegracaoCarga(static_cast<int32_t>(protocolo));
  auto r = proxy->BuscarSituacaoCarga(&p);
  if (r->CodigoMensagem() < 0 || r->CodigoMensagem() > 299) return;
  const auto situacoes = r->Objeto();
  // A reply naming no situation (none, or one the window does not know) changes nothing: the
  // enumeration's first value would read as "Na Logística".
  if (situacoes.empty() || !situacoes[0]->SituacaoCarga_Specified()) return;
  const std::string nome = NomeValor(situacoes[0]->SituacaoCarga());
  // Only the load's live record of that protocol takes it: a load never registered, or whose
  // record was cancelled, keeps reading as not sent.
  Q_RomaneioMultiCTe.Close();
  Q_RomaneioMultiCTe.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(SequencialRomaneio);
  Q_RomaneioMultiCTe.Open();
  if (Q_RomaneioMultiCTe.IsEmpty() || protocolo <= 0 ||
      Inteiro(Q_RomaneioMultiCTe, "PROTOCOLO_INTEGRACAO") != protocolo)
    return;
  GravaRomaneioMultiCTe({{"SITUACAO_CARGA_MULTICTE", rtl::Variant(nome)}});
}

void TIntegracaoMultiCTe::AtualizaSituacaoSilenciosa(std::int64_t protocolo) {
  try {
    AtualizarSituacaoCarga(protocolo);
  } catch (const std::exception&) {
    // The window keeps the last situation it stored.
  }
}

std::unique_ptr<servicos::TokenNF2> TIntegracaoMultiCTe::EnviarXMLNFe(std::int64_t pedido,
                                                                      std::int64_t idNotaFiscal) {
  data::TQuery nota(&sessao_);
  nota.SetSQLText(
      "SELECT ARQUIVO_NFE, NUMERO_DOCUMENTO FROM ZELTA_NFE.NOTA_FISCAL"
      " WHERE ID_NOTA_FISCAL = :ID");
  nota.ParamByName("ID")->SetAsInteger(idNotaFiscal);
  nota.Open();
  const std::string numero = nota.IsEmpty() ? "" : Texto(nota, "NUMERO_DOCUMENTO");
  const std::string xml = nota.IsEmpty() ? "" : Texto(nota, "ARQUIVO_NFE");
  if (xml.empty()) throw rtl::Exception("Não encontrado o Arquivo XML para a NFe: " + numero);
  const std::string corpo = TextoParaStreamBody(xml);
  auto proxy = NewNFeServiceProxy(false, UrlServico(1), NovoTransporte());
  auto r = proxy->EnviarArquivoXMLNFe(corpo);
  const int codigo = r->CodigoMensagem();
  const std::string mensagem = r->Mensagem();
  const std::string descricao =
      "EnviarArquivoXMLNFe: Romaneio(" + Romaneio() + ") Nota Fiscal(" + numero + ")";
  const std::string chave = std::to_string(idNotaFiscal);
  // The file is the platform's once it answers with its token, 500 included.
  const bool comToken = r->Objeto_Specified() && !r->Objeto().empty();
  if ((!(codigo >= 0 && codigo <= 299) && codigo != 500) || !comToken) {
    GravaLog("EnviarArquivoXMLNFe", chave, true, MensagemLog(codigo, mensagem), descricao);
    const bool aceito = (codigo >= 0 && codigo <= 299) || codigo == 500;
    throw rtl::Exception(Falha(codigo, mensagem) + (comToken || !aceito ? "" : kSemResultado));
  }
  GravaLog("EnviarArquivoXMLNFe", chave, false, MensagemLog(codigo, mensagem), descricao);
  Linha("Envio do XML da NFe: " + numero + " realizado com sucesso!", kVerde);
  auto token = std::make_unique<servicos::TokenNF2>();
  token->Set_Token(r->Objeto());
  token->Set_TipoNotaFiscalIntegrada(servicos::TipoNotaFiscalIntegrada::Faturamento);
  GravaItemMultiCTe(pedido, {{"TOKEN_NF", rtl::Variant(r->Objeto())}}, false);
  return token;
}

void TIntegracaoMultiCTe::IntegrarTokenNFe(const servicos::Protocolos4& protocolos,
                                           const servicos::TokenNF2& token, std::int64_t pedido) {
  auto proxy = NewNFeServiceProxy(false, UrlServico(1), NovoTransporte());
  auto r = proxy->IntegrarNotasFiscais(&protocolos, {&token});
  const int codigo = r->CodigoMensagem();
  const std::string mensagem = r->Mensagem();
  const std::string descricao = "IntegrarNotasFiscais: Romaneio(" + Romaneio() + ") Pedido(" +
                                std::to_string(pedido) + ") Protocolo Integracao (" +
                                std::to_string(protocolos.protocoloIntegracaoPedido()) + ")";
  const std::string chave = std::to_string(pedido);
  const bool aceito = Aceito2xx(codigo) || (codigo == 500 && r->Objeto_Specified());
  if (!aceito) {
    GravaLog("IntegrarNotasFiscais", chave, true, MensagemLog(codigo, mensagem), descricao);
    throw rtl::Exception(Falha(codigo, mensagem) + (codigo == 500 ? kSemResultado : ""));
  }
  GravaLog("IntegrarNotasFiscais", chave, false, MensagemSucesso(codigo, mensagem), descricao);
  Linha("Token NFe integrado com sucesso!", kVerde);
  GravaItemMultiCTe(pedido, {{"INTEGRADO", rtl::Variant(1)}}, true);
}

// ------------------------------------------------------------------ cancellation

void TIntegracaoMultiCTe::SolicitarCancelamento(std::int64_t protocolo, const std::string& motivo,
                                                const std::string& usuario) {
  Linha("Iniciando o Cancelamento da Carga.", kPreto);
  auto proxy = ProxyCargas();
  auto r = proxy->SolicitarCancelamentoDaCarga(static_cast<int32_t>(protocolo), motivo, usuario);
  const int codigo = r->CodigoMensagem();
  const std::string mensagem = r->Mensagem();
  const std::string descricao = "SolicitarCancelamentoDaCarga: Romaneio(" + Romaneio() +
                                ") Protocolo Integracao (" + std::to_string(protocolo) + ")";
  if (!Aceito2xx(codigo)) {
    GravaLog("SolicitarCancelamentoDaCarga", Romaneio(), true, MensagemLog(codigo, mensagem),
             descricao);
    throw rtl::Exception(Falha(codigo, mensagem));
  }
  GravaLog("SolicitarCancelamentoDaCarga", Romaneio(), false, MensagemSucesso(codigo, mensagem),
           descricao);
  Linha("Cancelamento de Carga realizada com sucesso!", kVerde);
  Linha("", kPreto);
  GravaRomaneioMultiCTe({{"SITUACAO_CANCELAMENTO", rtl::Variant("E")}});
  ConsultarCancelamento(protocolo);
}

void TIntegracaoMultiCTe::ConsultarCancelamento(std::int64_t protocolo) {
  Linha("Iniciando a Consulta do Cancelamento da Carga.", kPreto);
  auto proxy = ProxyCargas();
  auto r = proxy->ConsultarDetalhesCancelamentoDaCarga(static_cast<int32_t>(protocolo));
  const int codigo = r->CodigoMensagem();
  const std::string mensagem = r->Mensagem();
  const std::string descricao = "ConsultarDetalhesCancelamentoDaCarga: Romaneio(" + Romaneio() +
                                ") Protocolo Integracao (" + std::to_string(protocolo) + ")";
  const cargas::CargaCancelamento4* c = r->Objeto();
  if (!Aceito2xx(codigo) || !c) {
    GravaLog("ConsultarDetalhesCancelamentoDaCarga", Romaneio(), true,
             MensagemLog(codigo, mensagem), descricao);
    throw rtl::Exception(Falha(codigo, mensagem) + (c || !Aceito2xx(codigo) ? "" : kSemResultado));
  }
  GravaLog("ConsultarDetalhesCancelamentoDaCarga", Romaneio(), false,
           MensagemSucesso(codigo, mensagem), descricao);
  Linha("Consulta do Cancelamento de Carga realizada com sucesso!", kVerde);
  Linha("", kPreto);
  rtl::Variant data;
  const std::string texto = rtl::Trim(c->DataCancelamento());
  if (!texto.empty()) {
    try {
      data = rtl::Variant(rtl::StrToDateTime(texto));
    } catch (const std::exception&) {
      throw rtl::Exception("A data do cancelamento informada pela plataforma (" + texto +
                           ") não é uma data válida.");
    }
  }
  const std::string letra = LetraCancelamento(c->SituacaoCancelamento());
  GravaRomaneioMultiCTe(
      {{"DATA_CANCELAMENTO", data},
       {"USUARIO_CANCELAMENTO", rtl::Variant(c->UsuarioERP())},
       {"MOTIVO_CANCELAMENTO", rtl::Variant(c->MotivoCancelamento())},
       {"SITUACAO_CANCELAMENTO", rtl::Variant(letra)},
       {"MOTIVO_REJEICAO_CANCELAMENTO",
        letra == "R" ? rtl::Variant(c->MotivoRejeicaoCancelamento()) : rtl::Variant()}});
}

const std::string& TIntegracaoMultiCTe::PastaTemporaria() {
  if (!pasta_.empty()) return pasta_;
  std::string modelo = DiretorioTemporario() + "zelta-multicte-XXXXXX";
  if (!::mkdtemp(modelo.data()))
    throw rtl::Exception("Não foi possível criar a pasta temporária dos arquivos PDF.");
  pasta_ = modelo + "/";
  return pasta_;
}

}  // namespace multicte
