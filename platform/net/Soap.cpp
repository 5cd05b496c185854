#include "platform/net/Soap.h"

#include <pugixml.hpp>

#include <cstring>
#include <sstream>

namespace net {

namespace {

const char* kSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
const char* kSoap12 = "http://www.w3.org/2003/05/soap-envelope";

std::string LocalName(const char* name) {
  const char* colon = std::strchr(name, ':');
  return colon ? colon + 1 : name;
}

pugi::xml_node Child(pugi::xml_node parent, const char* local) {
  for (pugi::xml_node n : parent.children())
    if (n.type() == pugi::node_element && LocalName(n.name()) == local) return n;
  return {};
}

std::string InnerXml(pugi::xml_node node) {
  std::ostringstream out;
  for (pugi::xml_node n : node.children()) n.print(out, "", pugi::format_raw);
  return out.str();
}

std::string Text(pugi::xml_node node) {
  return node.text().get();
}

void AppendFragment(pugi::xml_node parent, const std::string& xml, const char* what) {
  if (xml.empty()) return;
  const auto result = parent.append_buffer(xml.data(), xml.size(), pugi::parse_default);
  if (!result)
    throw rtl::Exception(std::string("Invalid XML in the SOAP ") + what + ": " +
                         result.description());
}

pugi::xml_node ParseEnvelope(pugi::xml_document& doc, const std::string& envelope) {
  // A SOAP message carries no DTD; one that does is refused rather than read around.
  const auto result =
      doc.load_buffer(envelope.data(), envelope.size(), pugi::parse_default | pugi::parse_doctype);
  if (!result) throw rtl::Exception(std::string("Invalid SOAP reply: ") + result.description());
  for (pugi::xml_node n : doc.children())
    if (n.type() == pugi::node_doctype)
      throw rtl::Exception("Resposta SOAP recusada: declara um DTD.");
  pugi::xml_node root = doc.document_element();
  if (LocalName(root.name()) != "Envelope") throw rtl::Exception("Resposta SOAP inválida: sem Envelope.");
  return root;
}

}  // namespace

const char* SoapEnvelopeNamespace(TSoapVersion version) {
  return version == TSoapVersion::Soap11 ? kSoap11 : kSoap12;
}

std::string BuildSoapEnvelope(TSoapVersion version, const std::string& bodyXml,
                              const std::string& headerXml) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  auto envelope = doc.append_child("soap:Envelope");
  envelope.append_attribute("xmlns:soap") = SoapEnvelopeNamespace(version);
  envelope.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  envelope.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  if (!headerXml.empty()) AppendFragment(envelope.append_child("soap:Header"), headerXml, "header");
  AppendFragment(envelope.append_child("soap:Body"), bodyXml, "body");
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

std::string BuildSoapEnvelope(TSoapVersion version, const std::string& bodyXml,
                              const std::string& headerXml, const TSoapEnvelopeOptions& options) {
  if (!options.FragmentsAsWritten && options.Prefix == "soap")
    return BuildSoapEnvelope(version, bodyXml, headerXml);
  const std::string& p = options.Prefix;
  if (options.FragmentsAsWritten) {
    for (const std::string* fragment : {&headerXml, &bodyXml}) {
      if (fragment->empty()) continue;
      pugi::xml_document check;
      const auto result =
          check.append_buffer(fragment->data(), fragment->size(),
                              pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype);
      if (!result)
        throw rtl::Exception(std::string("Invalid XML in the SOAP ") +
                             (fragment == &bodyXml ? "body" : "header") + ": " +
                             result.description());
      for (pugi::xml_node n : check.children())
        if (n.type() == pugi::node_declaration || n.type() == pugi::node_doctype)
          throw rtl::Exception("Invalid XML in the SOAP envelope: a declaration inside it");
    }
  }
  auto fragmentText = [&](const std::string& xml, const char* what) {
    if (options.FragmentsAsWritten) return xml;
    pugi::xml_document d;
    AppendFragment(d, xml, what);
    std::ostringstream out;
    for (pugi::xml_node n : d.children()) n.print(out, "", pugi::format_raw);
    return out.str();
  };
  std::string envelope = "<?xml version=\"1.0\" encoding=\"utf-8\"?><" + p +
                         ":Envelope xmlns:" + p + "=\"" + SoapEnvelopeNamespace(version) +
                         "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">";
  if (!headerXml.empty())
    envelope += "<" + p + ":Header>" + fragmentText(headerXml, "header") + "</" + p + ":Header>";
  envelope +=
      "<" + p + ":Body>" + fragmentText(bodyXml, "body") + "</" + p + ":Body></" + p + ":Envelope>";
  return envelope;
}

bool ReadSoapFault(const std::string& envelope, TSoapFault& fault) {
  pugi::xml_document doc;
  pugi::xml_node root;
  try {
    root = ParseEnvelope(doc, envelope);
  } catch (const rtl::Exception&) {
    return false;
  }
  pugi::xml_node node = Child(Child(root, "Body"), "Fault");
  if (!node) return false;
  fault = {};
  if (auto code = Child(node, "faultcode")) {  // 1.1
    fault.Code = Text(code);
    fault.Reason = Text(Child(node, "faultstring"));
    fault.Detail = InnerXml(Child(node, "detail"));
  } else {  // 1.2
    fault.Code = Text(Child(Child(node, "Code"), "Value"));
    fault.Reason = Text(Child(Child(node, "Reason"), "Text"));
    fault.Detail = InnerXml(Child(node, "Detail"));
  }
  return true;
}

std::string SoapBodyXml(const std::string& envelope) {
  pugi::xml_document doc;
  pugi::xml_node body = Child(ParseEnvelope(doc, envelope), "Body");
  if (!body) throw rtl::Exception("Resposta SOAP inválida: sem Body.");
  return InnerXml(body);
}

TSoapReply SoapCall(THttpRequest request, TSoapVersion version, const std::string& action,
                    const std::string& envelope) {
  request.Method = "POST";
  request.Body = envelope;
  if (version == TSoapVersion::Soap11) {
    request.ContentType = "text/xml; charset=utf-8";
    request.Headers.emplace_back("SOAPAction", "\"" + action + "\"");
  } else {
    request.ContentType = "application/soap+xml; charset=utf-8";
    if (!action.empty()) request.ContentType += "; action=\"" + action + "\"";
  }
  THttpResponse response = Execute(request);
  TSoapReply reply;
  reply.StatusCode = response.StatusCode;
  reply.Envelope = std::move(response.Body);
  reply.IsFault = ReadSoapFault(reply.Envelope, reply.Fault);
  return reply;
}

}  // namespace net
